// The rules reach the dialogs, toasts and guide only through the installed hooks, and tell
// the screens what changed through change notices.
#include "RulesFixture.h"

#include "app/GameStateID.h"
#include "support/RecordingRulesHooks.h"

class RulesHooksTest : public RulesFixture {};

// Declaring the recording hooks is what installs them, so from then on a refusal lands in their
// call list and not in the game's toast records. The airport state matters for the second half,
// since the resource bar is not refreshed in every state.
TEST_F(RulesHooksTest, ARefusalToastsAndAResourceChangeRefreshesTheBarThroughTheInstalledHooks) {
    RecordingRulesHooks hooks;
    EnterState(GameStateID::ST_BUILDING);
    user().TryUseMana(-3);
    EXPECT_EQ(hooks.dialogs->calls, std::vector<std::string>{"ShowToast 错误！试图使用负数"});
    EXPECT_EQ(Shown("toast"), 0) << "the game's toast is not reached";
    const int before = hooks.notices->Count(Change::Resources);
    user().RefreshResBar();
    EXPECT_EQ(hooks.notices->Count(Change::Resources), before + 1);
}

TEST_F(RulesHooksTest, WithoutHooksTheRulesRunAndShowNothing) {
    // Takes away the hooks that the application had installed, so this covers rules that run with
    // nobody listening: the negative amount is still refused and the mana stays.
    RulesHooks::Reset();
    const int32_t mana = user().viewUser->mana;
    user().TryUseMana(-3);
    EXPECT_EQ(user().viewUser->mana, mana);
    EXPECT_EQ(Shown("toast"), 0);
}

TEST_F(RulesHooksTest, ALevelUpSendsItsAnalyticsThroughTheInstalledHooks) {
    RecordingRulesHooks hooks;
    // OnCompanyLevelUp announces a level that is already set and does not raise it. The analytics
    // go out even at level 1, the user property before the event.
    company().currentLevel = 1;  // the first level opens no screen
    user().OnCompanyLevelUp();
    EXPECT_EQ(hooks.analytics->sent, (std::vector<std::string>{"user_set tmp_level", "track level_up"}));
}

TEST_F(RulesHooksTest, TheResearchDialogsEndEndsTheFireworksThenTellsTheScreensTheDishCount) {
    // The dish list and the hooks are built anew in each pass, so the posted notices start empty
    // and the reported value can be compared with this pass's count.
    for (int dishes : {1, 2, 3}) {
        company().foodsResearched = decltype(company().foodsResearched)::Empty();
        for (int i = 1; i <= dishes; ++i) company().foodsResearched.Add(i);
        RecordingRulesHooks hooks;
        user().OnConfirmFoodCompletedDialog();
        EXPECT_TRUE(hooks.guide->started.empty()) << "the screen open starts its guide";
        // Stops the test here if nothing was called, because front() on an empty vector is
        // undefined. The size check on the notices protects the two indexed reads in the same way.
        ASSERT_FALSE(hooks.dialogs->calls.empty());
        EXPECT_EQ(hooks.dialogs->calls.front(), "ShowFireworks 0") << "the research dialog's fireworks end first";
        ASSERT_GE(hooks.notices->posted.size(), 2u);
        EXPECT_EQ(hooks.notices->posted[0].what, Change::FoodResearchSeen);
        EXPECT_EQ(hooks.notices->posted[0].value, dishes);
        EXPECT_EQ(hooks.notices->posted[1].what, Change::NewsConfirmed) << "then the board rolls on";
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
    // The guide needs the airport, at least three routes, clicks allowed, not being done yet and
    // no open dialog; the rows mostly break one condition at a time. The last row shows that an
    // open dialog is closed only in place of a guide that was due: with the guide done, the day
    // change leaves the dialog alone.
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
        hooks.guide->canResponseClick = c.click;
        hooks.dialogs->newRouteDoneOpen = c.dialogOpen;
        if (c.done) hooks.guide->done = {51007};
        user().OnDayChange();
        // Comparing the whole list also fails if the guide starts twice or another one starts
        // beside it.
        const bool started = hooks.guide->started == std::vector<int>{51007};
        EXPECT_EQ(started, c.started) << "state " << c.state << ", " << c.routes << " routes, click " << c.click
                                      << ", done " << c.done << ", dialog " << c.dialogOpen;
        EXPECT_EQ(hooks.dialogs->Count("CloseNewRouteDoneDialog"), c.closed ? 1 : 0) << c.routes;
    }
}

TEST_F(RulesHooksTest, ATakeOffTellsTheScreensOfTheFirstFlightsOnlyAtLevelOneBeforeTheFirstChapter) {
    struct Case {
        int level;
        bool done;
        bool doing;
        bool asked;
    };
    const Case cases[] = {
        {1, false, false, true},
        {2, false, false, false},
        {1, true, false, false},
        {1, false, true, false},
    };
    auto route = AddRoute(20001);
    for (const Case& c : cases) {
        RecordingRulesHooks hooks;
        company().currentLevel = c.level;
        if (c.done) hooks.guide->done = {51001};
        hooks.guide->doing = c.doing;
        // A new flight for each case keeps its take-off count at 1, while the route is shared. The
        // take-off itself is counted in every case, whether or not the screens are told.
        auto flight = AddFlight(*route, 10);
        flight->OnTakeOff();
        EXPECT_EQ(hooks.notices->Count(Change::FirstTakeOff), c.asked ? 1 : 0)
            << "level " << c.level << ", done " << c.done << ", doing " << c.doing;
        EXPECT_EQ(flight->totalTakeOffCount, 1);
    }
}
