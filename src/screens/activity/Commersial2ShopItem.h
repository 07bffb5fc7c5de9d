#pragma once
// An item of the card-board campaign's shop: its price in campaign tickets and
// its goods, or one of the edition's crew members (marked once employed).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class Commersial2ShopItem : public engine::Component {
public:
    Commersial2ShopItem();
    void ReadProps(const engine::PropertyBag& p) override;
    // Binds item `idx` of the campaign's shop list.
    void Init(int32_t idx);
    void OnClick();

    engine::Handle<engine::UISprite> sp_ticket;
    engine::Handle<engine::UILabel> lb_price;
    engine::Handle<engine::UISprite> sp_type;
    engine::Handle<engine::UILabel> lb_count;
    engine::Handle<engine::UISprite> sp_avatar;
    engine::Handle<engine::UISprite> sp_bg;
    engine::Handle<engine::GameObject> sp_employed;
    int32_t idx = -1;
};
