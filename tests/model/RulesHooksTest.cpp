// The rules reach the dialogs, toasts and screens only through the installed hooks.
#include "RulesFixture.h"

#include "app/GUIFrameID.h"
#include "app/GameStateID.h"
#include "support/RecordingRulesHooks.h"

class RulesHooksTest : public RulesFixture {};

TEST_F(RulesHooksTest, ARefusalToastsAndAResourceChangeRefreshesTheBarThroughTheInstalledHooks) {
    RecordingRulesHooks hooks;
    EnterState(GameStateID::ST_BUILDING);
    user().TryUseMana(-3);
    EXPECT_EQ(hooks.dialogs->calls, std::vector<std::string>{"ShowToast 错误！试图使用负数"});
    EXPECT_EQ(Shown("toast"), 0) << "the game's toast is not reached";
    const int before = hooks.screens->resbarRefreshes;
    user().RefreshResBar();
    EXPECT_EQ(hooks.screens->resbarRefreshes, before + 1);
}

TEST_F(RulesHooksTest, WithoutHooksTheRulesRunAndShowNothing) {
    RulesHooks::Reset();
    const int32_t mana = user().viewUser->mana;
    user().TryUseMana(-3);
    EXPECT_EQ(user().viewUser->mana, mana);
    EXPECT_EQ(Shown("toast"), 0);
}

TEST_F(RulesHooksTest, ALevelUpSendsItsAnalyticsThroughTheInstalledHooks) {
    RecordingRulesHooks hooks;
    company().currentLevel = 1;  // the first level opens no screen
    user().OnCompanyLevelUp();
    EXPECT_EQ(hooks.analytics->sent, (std::vector<std::string>{"user_set tmp_level", "track level_up"}));
}

TEST_F(RulesHooksTest, TheFirstDishStartsTheGuideOfTheScreenOpenThroughTheGuideHooks) {
    struct Case {
        int open;
        std::vector<int> done;
        std::vector<int> started;
    };
    const Case cases[] = {
        {GUIFrameID::FoodFrame, {}, {52004}},   {GUIFrameID::FoodFrame, {52004}, {}},
        {GUIFrameID::MainUIFrame, {}, {52002}}, {GUIFrameID::MainUIFrame, {52002}, {}},
        {GUIFrameID::RouteFrame, {}, {}},
    };
    company().foodsResearched.Add(1);
    for (const Case& c : cases) {
        RecordingRulesHooks hooks;
        hooks.screens->activeFrames = {c.open};
        hooks.guide->done = c.done;
        user().OnConfirmFoodCompletedDialog();
        EXPECT_EQ(hooks.guide->started, c.started) << c.open;
        ASSERT_FALSE(hooks.dialogs->calls.empty());
        EXPECT_EQ(hooks.dialogs->calls.front(), "ShowFireworks 0") << "the research dialog's fireworks end first";
    }
}
