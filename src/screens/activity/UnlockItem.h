#pragma once
// An icon entry of a reward or an unlock: a line of the unlock notice and an
// attachment of the mail detail.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
struct Reward;

class UnlockItem : public engine::Component {
public:
    void ReadProps(const engine::PropertyBag& p) override;
    // A notice line of an entry kind (the kinds of the unlock notice) and its count.
    void Init(int32_t type, const std::string& name, int32_t count);
    // A mail attachment.
    void InitRewardItem(const Reward& reward);
    // What a company level unlocks: kind 1 a function id, 2 a route id, 3 an object level id.
    void InitLevelUnlock(int32_t id, int32_t kind);

    engine::Handle<engine::UILabel> lb_name;
    engine::Handle<engine::UISprite> sp_icon;
    engine::Handle<engine::UILabel> lb_count;
    // The category badge and the background: drawn by the template only.
    engine::Handle<engine::UISprite> sp_category;
    engine::Handle<engine::UILabel> lb_category;
    engine::Handle<engine::UISprite> sp_bg;
    int32_t unlockId = 0;
    int32_t unlockKind = 0;
};
