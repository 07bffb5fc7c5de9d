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
        int dishes = 1;  // only the first dish leads on
    };
    const Case cases[] = {
        {GUIFrameID::FoodFrame, {}, {52004}},   {GUIFrameID::FoodFrame, {52004}, {}},
        {GUIFrameID::MainUIFrame, {}, {52002}}, {GUIFrameID::MainUIFrame, {52002}, {}},
        {GUIFrameID::RouteFrame, {}, {}},       {GUIFrameID::FoodFrame, {}, {}, 2},
        {GUIFrameID::MainUIFrame, {}, {}, 3},
    };
    for (const Case& c : cases) {
        company().foodsResearched = decltype(company().foodsResearched)::Empty();
        for (int i = 1; i <= c.dishes; ++i) company().foodsResearched.Add(i);
        RecordingRulesHooks hooks;
        hooks.screens->activeFrames = {c.open};
        hooks.guide->done = c.done;
        user().OnConfirmFoodCompletedDialog();
        EXPECT_EQ(hooks.guide->started, c.started) << c.open << " with " << c.dishes << " dishes";
        ASSERT_FALSE(hooks.dialogs->calls.empty());
        EXPECT_EQ(hooks.dialogs->calls.front(), "ShowFireworks 0") << "the research dialog's fireworks end first";
    }
}

TEST_F(RulesHooksTest, TheDayChangeStartsTheBooksGuideInTheAirportFromThreeRoutesOrClosesAnOpenNewRouteDialog) {
    struct Case {
        int state;
        int routes;
        bool click;
        bool done;
        bool dialogOpen;
        bool started;
        bool closed;
    };
    constexpr int kAirport = GameStateID::ST_BUILDING;
    const Case cases[] = {
        {kAirport, 3, true, false, false, true, false},
        {kAirport, 4, true, false, false, true, false},
        {kAirport, 2, true, false, false, false, false},
        {kAirport, 3, false, false, false, false, false},
        {GameStateID::ST_MAP, 3, true, false, false, false, false},
        {kAirport, 3, true, true, false, false, false},
        {kAirport, 3, true, false, true, false, true},  // the dialog goes first; the guide waits a day
        {kAirport, 3, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        RecordingRulesHooks hooks;
        EnterState(c.state);
        company().allRoutes = decltype(company().allRoutes)::Empty();
        for (int i = 0; i < c.routes; ++i) AddRoute(20001 + i);
        hooks.screens->canResponseClick = c.click;
        hooks.dialogs->newRouteDoneOpen = c.dialogOpen;
        if (c.done) hooks.guide->done = {51007};
        user().OnDayChange();
        const bool started = hooks.guide->started == std::vector<int>{51007};
        EXPECT_EQ(started, c.started) << "state " << c.state << ", " << c.routes << " routes, click " << c.click
                                      << ", done " << c.done << ", dialog " << c.dialogOpen;
        EXPECT_EQ(hooks.dialogs->Count("CloseNewRouteDoneDialog"), c.closed ? 1 : 0) << c.routes;
    }
}

TEST_F(RulesHooksTest, ATakeOffAsksTheMainScreenForItsGuideOnlyAtLevelOneBeforeTheFirstChapter) {
    struct Case {
        int level;
        bool done;
        bool doing;
        bool mainOpen;
        bool asked;
    };
    const Case cases[] = {
        {1, false, false, true, true}, {2, false, false, true, false},  {1, true, false, true, false},
        {1, false, true, true, false}, {1, false, false, false, false},
    };
    auto route = AddRoute(20001);
    for (const Case& c : cases) {
        RecordingRulesHooks hooks;
        company().currentLevel = c.level;
        if (c.done) hooks.guide->done = {51001};
        hooks.guide->doing = c.doing;
        if (c.mainOpen) hooks.screens->activeFrames = {GUIFrameID::MainUIFrame};
        auto flight = AddFlight(*route, 10);
        flight->OnTakeOff();
        EXPECT_EQ(hooks.screens->mainGuideChecks, c.asked ? 1 : 0)
            << "level " << c.level << ", done " << c.done << ", doing " << c.doing << ", open " << c.mainOpen;
        EXPECT_EQ(flight->totalTakeOffCount, 1);
    }
}
