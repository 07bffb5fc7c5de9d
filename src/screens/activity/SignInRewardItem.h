#pragma once
// One day of the sign-in row: icon, count, day, the taken mark; a tap claims it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UILabel;
class UISprite;
class UITweener;
}  // namespace engine
struct Reward;

class SignInRewardItem : public engine::Component {
public:
    SignInRewardItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Init(int32_t day, bool received, bool available, const Reward& reward);
    void OnClick();

    engine::Handle<engine::UISprite> sp_avaialble;
    engine::Handle<engine::UISprite> sp_icon;
    engine::Handle<engine::UILabel> lb_count;
    engine::Handle<engine::UILabel> lb_day;
    engine::Handle<engine::GameObject> sp_got;
    // The day label's shake, playing while the day can be taken.
    engine::Handle<engine::UITweener> ts_day;
    bool bReceived = false;
    int32_t day = 0;
    bool bAvailable = false;
};
