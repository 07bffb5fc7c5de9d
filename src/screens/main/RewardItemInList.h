#pragma once
// One reward of a store product (icon and count); a tap may send its message
// with the reward type.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <string>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class RewardItemInList : public engine::Component {
public:
    RewardItemInList();
    void ReadProps(const engine::PropertyBag& p) override;
    // The reward types that are no quantity: a crew member (the count is the person's id),
    // the VIP membership and the end of adverts.
    static constexpr int32_t kCrewMember = 19, kVip = 98, kNoAdverts = 99;
    void Init(int32_t type, int32_t count);
    void OnClick();

    engine::Handle<engine::UISprite> sp_icon;
    engine::Handle<engine::UILabel> lb_name;
    engine::Handle<engine::UILabel> lb_count;
    std::string msgName;
    int32_t itemId = 0;
};
