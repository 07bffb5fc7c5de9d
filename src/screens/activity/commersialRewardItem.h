#pragma once
// An item of either sponsor campaign's shop: its price in campaign tickets and
// what it gives (train books and the like, or one of the edition's crew members).
#include "model/PurchasableItem.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class commersialRewardItem : public engine::Component {
public:
    commersialRewardItem();
    void ReadProps(const engine::PropertyBag& p) override;
    // Bound to a shop item and to the view of campaign `type` (1 or 2).
    void Init(const PurchasableItem& item, engine::Component* wrapper, int32_t type);
    void OnClick();

    engine::Handle<engine::UISprite> sp_ticket;
    engine::Handle<engine::UILabel> lb_cost;
    engine::Handle<engine::UISprite> sp_type;
    engine::Handle<engine::UISprite> sp_avatar;
    engine::Handle<engine::UISprite> sp_bg;
    engine::Handle<engine::GameObject> employedGo;
    engine::Handle<engine::UILabel> lb_count;

    PurchasableItem myInfo;
    engine::Handle<engine::Component> wrapper;
    int32_t wrapperType = 1;
};
