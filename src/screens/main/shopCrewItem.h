#pragma once
// One crew offer of the shop: a named person sold through the store's crew
// product, marked once the person is on the payroll.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine
class QuickIntMsgItem;
class ShopWrapper;

class shopCrewItem : public engine::Component {
public:
    shopCrewItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Init(ShopWrapper* wrapper);
    void OnClick();

    engine::Handle<engine::UISprite> sp_bg;
    engine::Handle<engine::UISprite> sp_avatar;
    engine::Handle<engine::GameObject> lb_already;
    engine::Handle<engine::UILabel> lb_cost;
    engine::Handle<QuickIntMsgItem> clickAvatarMsgItem;
    int32_t peopleId = 0;
    ShopWrapper* wrapper = nullptr;
};
