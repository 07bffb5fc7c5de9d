#pragma once
// One diamond-exchange offer of the design data; a tap asks the main screen to sell it.
#include "design/GameDesignHolder.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class IAPItem : public engine::Component {
public:
    IAPItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Init(const GameDesignHolder::mana2Item& offer);
    void OnClick();

    engine::Handle<engine::UILabel> lb_caption;
    engine::Handle<engine::UILabel> lb_coin;
    engine::Handle<engine::UILabel> lb_mana;
    engine::Handle<engine::UISprite> sp_icon;
    int32_t type = 0;
};
