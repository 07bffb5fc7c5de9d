#pragma once
// One day of the new players' three-day login reward: days 1 and 2 pay a reward
// kind of the template, day 3 a crew member with a preview card.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UILabel;
class UISprite;
class UIGrid;
class UITweener;
}  // namespace engine

class NBLoginRewardItem : public engine::Component {
public:
    NBLoginRewardItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override { Init(); }

    void Init();
    void OnClick();
    void ShowEmployeePreview();
    void OnHireDialogDone();

    int32_t day = 1;
    // Days 1 and 2: the reward kind (2 money, 3 diamonds, 8 dice) paid `rewardCount` times;
    // day 3: the crew member's people id, set at start.
    int32_t rewardItemId = 0;
    int32_t rewardCount = 0;
    bool bReceived = false;
    bool bAvailable = false;

    engine::Handle<engine::UILabel> lb_day, lb_itemName, lb_bannerText, lb_roleName, lb_charm, lb_strength, lb_salary,
        lb_btn, lb_skill;
    engine::Handle<engine::UISprite> sp_banner;
    engine::Handle<engine::GameObject> previewGroup;
    engine::Handle<engine::UIGrid> skillGrid;
    // Shakes the day label while the reward waits to be taken.
    engine::Handle<engine::UITweener> tw_day;

private:
    // Pays the day's reward; false (nothing paid) when there is nothing this entry can grant.
    bool Grant();
    void ShowBanner();
};
