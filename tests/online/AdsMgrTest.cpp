/*
 * Drives the advert manager, ads(), on a simulated platform: a test chooses how adverts load, show
 * and end with Set, lets time pass with Play, then reads the player's records, the events and the
 * screen records. A rewarded advert goes from request through reward report to close, and its
 * grant and view count follow at the close. Interstitials also hold the clock and the music while
 * they play. Adverts have to be loaded before a request, so many tests play a few seconds between
 * two of them.
 */
#include "support/ScreenRecorder.h"
#include "support/PlatformTestApp.h"

#include "app/Clock.h"
#include "app/DownloadState.h"
#include "app/GameClockHooks.h"
#include "app/SysUtil.h"
#include "assets/SoundControl.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GuideDetailConf.h"
#include "gui/guide/NewbieGuideBlock.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "gui/guide/NewbieGuidePassType.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "model/DataSysUser.h"
#include "model/PBRoute.h"
#include "online/SplashAdTopOn.h"
#include "screens/activity/SignInFrame.h"
#include "screens/main/ShopFrame.h"
#include "screens/map/LotteryFrame.h"
#include "screens/operations/FoodFrame.h"
#include "screens/routes/RouteDetailFrame.h"

#include <memory>

#include <functional>

namespace {
class AdsMgrTest : public PlatformTestApp {
protected:
    void SetUp() override {
        PlatformTestApp::SetUp();
        EnterState(5);
        route = AddRoute(20001);
        Play(1.0f);  // the rewarded and the interstitial units are loaded
        // Drops what the start-up itself recorded, so that a test's counts begin at its own
        // actions.
        ClearRecords();
    }
    void OpenFrame(int id) {
        auto& gui = *game().GUIFrameMgr();
        // The route detail screen is registered here by hand, and just once, before the common
        // steps below activate it.
        if (id == GUIFrameID::RouteDetailFrame && !gui.GetFrame(id)) gui.Register(std::make_unique<RouteDetailFrame>());
        gui.RegisterFrame(id);
        gui.Active(id);
    }
    // Compares with the text of the current language, so the check does not depend on the wording.
    static bool NotLoadedToast() { return Toasted(StringResMgr::Current().GetMutiText("sys_hint_advNotLoaded")); }
    std::shared_ptr<PBRoute> route;
};
using AdMediationMgrTest = AdsMgrTest;
}  // namespace

// Each placement's grant runs once, when the advert closes after the network reported the reward.
TEST_F(AdsMgrTest, EachPlacementGrantsOnceOnlyAfterTheRewardIsReported) {
    auto& u = *user().viewUser;
    auto& c = company();
    // One row per placement. prepare puts the state where the grant can show its full effect,
    // observe reads one number, and delta is how much that number must change by. The deltas are
    // worked out when the table is built, before any prepare has run.
    struct Case {
        const char* placement;
        int frame;  // a screen the grant needs open, 0 for none
        std::function<void()> prepare;
        std::function<int64_t()> observe;
        int64_t delta;
    };
    const Case cases[] = {
        {"getDiamond", 0, [] {}, [&] { return int64_t{u.mana}; }, GameConfig::manaGotFromAdvIAP},
        {"getMoney", 0, [] {}, [&] { return c.Cash(); }, user().MoneyCountOfAdv()},
        {"doubleIncome", 0, [&] { user().offlineMoney = 100; }, [&] { return c.Cash(); }, 300},
        {"speedUp", 0,
         [&] {
             user().speedUpCategory = 1;
             // High enough for the whole cut to show: 4000 - 1800 leaves 2200.
             c.newRouteTotalSeconds = 4000;
         },
         [&] { return int64_t{c.newRouteTotalSeconds}; }, -1800},
        {"recoverPower", 0, [&] { u.accelerationPowerLeft = 0; },
         [&] { return static_cast<int64_t>(u.accelerationPowerLeft); }, GameConfig::accelerationPowerMax},
        {"recruit", GUIFrameID::ShopUIFrame, [] {},
         [] { return int64_t{ScreenRecorder::Count("ShopFrame::adv2RecruitDone")}; }, 1},
        {"foodStorageGrid", GUIFrameID::FoodFrame, [] {}, [&] { return int64_t{c.foodStorageGridLevel}; }, 1},
        {"doubleHarvestFood", GUIFrameID::FoodFrame, [] {},
         [] { return int64_t{ScreenRecorder::Count("FoodFrame::harvestsByAd")}; }, 1},
        {"recoverEnergy", 0, [&] { c.energy = 0; }, [&] { return int64_t{c.energy}; }, user().GetMaxEnergy()},
        {"raisePrice", 0, [&] { c.raisePriceStartTick = 0; }, [&] { return int64_t{c.raisePriceStartTick > 0}; }, 1},
        {"saveTimeCard", 0, [] {}, [&] { return int64_t{u.saveTimeCard}; }, 1},
        {"doubleGetReward", GUIFrameID::SignInRewardFrame, [] {},
         [] { return int64_t{ScreenRecorder::Count("SignInFrame::doubleRewards")}; }, 1},
        {"promotion", 0, [&] { route->hotnessStatus = 0; }, [&] { return int64_t{route->hotnessStatus != 0}; }, 1},
        {"clearFatigue", 0, [&] { u.timesLeftForAdv2RecoverFatigue = 3; },
         [&] { return int64_t{u.timesLeftForAdv2RecoverFatigue}; }, -1},
        {"freeUpgrade", GUIFrameID::RouteDetailFrame,
         [&] {
             // Goes through the screen's Instance, so the loop has to open the screen before it
             // calls prepare.
             RouteDetailFrame::Instance->myRoute = route;
             // The observation weighs the two effects differently: one level adds 10 and the used
             // free upgrade adds 1, so 11 needs both. Either one alone would give 10 or 1.
             RouteDetailFrame::Instance->selectedChildObjType = 12001;
             c.currentLevel = 2;
         },
         // The aeroplane's next level, free, and today's free upgrade used.
         [&] { return int64_t{route->airplaneLevel} * 10 + u.freeUpgradeUsedToday; }, 11},
        {"SpeedUpFoodProduction", 0, [&] { c.speedUPFoodProductionStartTick = 0; },
         [&] { return int64_t{c.speedUPFoodProductionStartTick > 0}; }, 1},
    };
    // Carried through the loop, because the day's count keeps growing from one placement to the
    // next.
    int32_t views = u.advTimesToday;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.placement);
        if (k.frame) OpenFrame(k.frame);
        k.prepare();
        // Read after prepare, so the difference holds the grant and not the preparation.
        const int64_t before = k.observe();
        ads().TryShowRewardAd(k.placement);
        // The flag is up from the request until the advert is over; it stands for a reward not yet
        // earned.
        EXPECT_TRUE(ads().bShouldCancelReward);
        Play(4.5f);  // still playing: nothing yet
        EXPECT_EQ(k.observe(), before);
        // 5.5 seconds have now passed since the request, so the report and the close both fall
        // within this last second.
        Play(1.0f);  // reward reported, advert closed
        EXPECT_EQ(k.observe() - before, k.delta);
        EXPECT_EQ(u.advTimesToday, ++views);
        Play(3.0f);  // the next advert loads; nothing is granted again
        EXPECT_EQ(k.observe() - before, k.delta);
        EXPECT_FALSE(ads().bShouldCancelReward);
        EXPECT_TRUE(ads().currentRewardAdPlaying.empty());
        // Closes the screen again, so a later placement cannot depend on one left open.
        if (k.frame) game().GUIFrameMgr()->DeActive(k.frame);
    }
    // One grant for each of the sixteen rows; a new row raises this number.
    EXPECT_EQ(ads().rewardsGranted, 16);
    // Still 1 after sixteen adverts, so this is a mark and not a count.
    EXPECT_EQ(engine::Prefs::Current().GetInt("adShow"), 1);
}

TEST_F(AdsMgrTest, ScreenGrantsNeedTheirScreenOpenAndStillCount) {
    // Adds up the four effects that need a screen, so one comparison shows that none of them
    // happened.
    auto screenGrants = [this] {
        return ScreenRecorder::Count("ShopFrame::adv2RecruitDone") +
            ScreenRecorder::Count("SignInFrame::doubleRewards") + ScreenRecorder::Count("LotteryFrame::rewards") +
            user().viewUser->freeUpgradeUsedToday;
    };
    const int before = screenGrants();
    for (const char* p : {"recruit", "doubleGetReward", "freeUpgrade"}) {
        ads().TryShowRewardAd(p);
        Play(8.0f);
    }
    EXPECT_EQ(screenGrants(), before);
    // The adverts were watched to the end, so they count as views although nothing was granted.
    EXPECT_EQ(user().viewUser->advTimesToday, 3);
    // The same placement serves two screens: with the lottery open instead of the sign-in reward,
    // it sets the multiplier to 2.
    OpenFrame(GUIFrameID::LotteryFrame);
    ads().TryShowRewardAd("doubleGetReward");
    Play(8.0f);
    EXPECT_EQ(ScreenRecorder::Last("LotteryFrame::rewardMultiplier"), 2);
}

// The viewer leaves before the reward: the advert only closes, and the next one still pays.
TEST_F(AdsMgrTest, AnAdvertClosedBeforeItsRewardGrantsNothingAndEatsNoLaterReward) {
    auto& u = *user().viewUser;
    const int32_t mana = u.mana;
    Set("advert_viewer", "cancel");
    ads().TryShowRewardAd("getDiamond");
    EXPECT_TRUE(GameClockHooks().IsRewardAdShowing()) << "no offline earnings while an advert plays";
    Play(6.0f);
    EXPECT_FALSE(GameClockHooks().IsRewardAdShowing());
    EXPECT_EQ(u.mana, mana);
    EXPECT_EQ(u.advTimesToday, 0);
    // Closing without a reward must lower the flag as well, or the second advert below would lose
    // its grant.
    EXPECT_FALSE(ads().bShouldCancelReward);
    Set("advert_viewer", "watch");
    ads().TryShowRewardAd("getDiamond");
    Play(6.0f);
    EXPECT_EQ(u.mana, mana + GameConfig::manaGotFromAdvIAP);
}

// A display failure ends the advert: the flag it set is cleared, so the next reward is granted.
TEST_F(AdsMgrTest, ADisplayFailureLeavesNoFlagToEatTheNextReward) {
    const int64_t cash = company().Cash();
    Set("advert_display", "fail");
    ads().TryShowRewardAd("getMoney");
    // The failure arrives almost at once, well before an advert could have played out.
    Play(0.1f);
    EXPECT_FALSE(ads().bShouldCancelReward);
    EXPECT_TRUE(ads().currentRewardAdPlaying.empty());
    EXPECT_TRUE(NotLoadedToast());
    Set("advert_display", "ok");
    Play(2.0f);  // reloaded
    // A skip ticket grants without an advert; a flag left set would have eaten it.
    user().viewUser->skipAdTicket = 1;
    ads().TryShowRewardAd("getMoney");
    // The confirmation takes no placement of its own, so the request before it has to name the one
    // to grant.
    ads().OnConfirmUseSkipAdTicket();
    EXPECT_EQ(company().Cash(), cash + user().MoneyCountOfAdv());
    EXPECT_EQ(user().viewUser->skipAdTicket, 0);
    EXPECT_EQ(user().viewUser->advTimesToday, 0) << "a skip ticket is no advert view";
}

// A second tap while an advert plays changes nothing; the playing advert still pays once.
TEST_F(AdsMgrTest, ASecondRequestWhileAnAdvertPlaysIsIgnored) {
    const int32_t cards = user().viewUser->saveTimeCard;
    ads().TryShowRewardAd("saveTimeCard");
    Play(1.0f);
    ads().TryShowRewardAd("saveTimeCard");
    // A different placement is tried as well: it must not replace the one the playing advert will
    // pay for.
    ads().TryShowRewardAd("getMoney");
    Play(6.0f);
    EXPECT_EQ(user().viewUser->saveTimeCard, cards + 1);
    EXPECT_EQ(user().viewUser->advTimesToday, 1);
    EXPECT_FALSE(ads().bShouldCancelReward);
}

TEST_F(AdsMgrTest, WithoutFillTheToastShowsAndNothingIsCounted) {
    // The set-up has already loaded an advert, which would be shown despite the new setting. The
    // reset drops it, so that the next load meets the refusal.
    AdMediationMgr::Reset();
    Set("advert_fill", "no");
    Play(2.0f);
    ClearRecords();
    ads().TryShowRewardAd("getMoney");
    EXPECT_TRUE(NotLoadedToast());
    EXPECT_FALSE(ads().bShouldCancelReward);
    Play(10.0f);
    EXPECT_EQ(user().viewUser->advTimesToday, 0);
    // Loading goes on being retried in the background while the player gets nothing.
    EXPECT_GT(AdMediationMgr::Instance()->retryAttemptReward, 1);
}

TEST_F(AdsMgrTest, NoAdsBoughtGrantsAtOnceAndUnknownPlacementsShowNothing) {
    auto& u = *user().viewUser;
    u.bSkipAdv = true;
    const int64_t cash = company().Cash();
    ads().TryShowRewardAd("getMoney");
    // No time is played in between, so the grant has to happen within the request itself.
    EXPECT_EQ(company().Cash(), cash + user().MoneyCountOfAdv());
    // Counts as a view although no advert ran, unlike a skip ticket.
    EXPECT_EQ(u.advTimesToday, 1);
    EXPECT_EQ(EventRecorder::Last("adShowEnd"), nullptr);
    u.bSkipAdv = false;
    engine::LogCapture log;
    ads().TryShowRewardAd("tigerMachineReward");
    EXPECT_FALSE(ads().bShouldCancelReward);
    EXPECT_EQ(EventRecorder::Last("clickAdShow"), nullptr);
    // An unknown placement is refused with a warning that names it, before the click is recorded.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "tigerMachineReward"));
}

// Counting and its milestones, then the daily reset that starts the count again.
TEST_F(AdsMgrTest, DailyCountersMilestonesAndTheirReset) {
    auto& u = *user().viewUser;
    u.loginDayz = 0;
    for (int i = 0; i < 3; ++i) {
        ads().TryShowRewardAd("saveTimeCard");
        Play(8.0f);
    }
    EXPECT_EQ(u.advTimesToday, 3);
    EXPECT_EQ(u.advTimesTotal, 3);
    // On login day 0 the first two adverts each send an event with their number, and the third
    // sends the day's milestone instead.
    EXPECT_EQ(FbEvents(), (std::vector<std::string>{"Ad_1_Day1", "Ad_2_Day1", "ad_add_3"}));
    // A lower bound, because other actions may save too; what matters is at least one save per
    // advert.
    EXPECT_GE(Saves(), 3);
    // The day's count milestones: the 3rd, 5th, 7th and 10th advert, and none between.
    for (int i = 3; i < 11; ++i) {
        ads().TryShowRewardAd("saveTimeCard");
        Play(8.0f);
    }
    EXPECT_EQ(u.advTimesToday, 11);
    std::vector<std::string> milestones;
    for (const auto& name : FbEvents())
        if (name.rfind("ad_add_", 0) == 0) milestones.push_back(name);
    EXPECT_EQ(milestones, (std::vector<std::string>{"ad_add_3", "ad_add_5", "ad_add_7", "ad_add_10"}));
    // A later date makes CalcSignIn start a new day: today's count returns to 0 while the total
    // keeps its 11.
    user().serverDt = engine::DateTime(2026, 5, 18, 9, 30).Ticks();
    user().CalcSignIn();
    EXPECT_EQ(u.advTimesToday, 0);
    EXPECT_EQ(u.advTimesTotal, 11);
}

// The running total's milestones count only in the player's first three login days.
TEST_F(AdsMgrTest, TheRunningTotalMilestonesCountInTheFirstThreeLoginDays) {
    auto& u = *user().viewUser;
    struct Case {
        int32_t loginDay;
        int32_t totalBefore;
        std::vector<std::string> sent;
    };
    // The advert watched in each case adds one, so 19 tests the milestone at 20. The same 19 on
    // login day 3 sends nothing, as the days have run out, and 20 or 40 before lead to 21 and 41,
    // which are no milestones. The event name ends in Day3 on each of the three days.
    const Case cases[] = {
        {0, 19, {"Ad_20_Day3"}},
        {1, 24, {"Ad_25_Day3"}},
        {2, 39, {"Ad_40_Day3"}},
        {3, 19, {}},
        {2, 20, {}},
        {1, 40, {}},
    };
    for (const Case& c : cases) {
        u.loginDayz = c.loginDay;
        u.advTimesTotal = c.totalBefore;
        u.advTimesToday = 11;  // past the day's own milestones
        ClearRecords();
        const size_t before = FbEvents().size();
        ads().TryShowRewardAd("saveTimeCard");
        Play(8.0f);
        // Stops here if the advert was not counted; otherwise the cases that expect no event would
        // pass without testing anything.
        ASSERT_EQ(u.advTimesTotal, c.totalBefore + 1);
        const auto events = FbEvents();
        std::vector<std::string> totals;
        for (size_t i = before; i < events.size(); ++i)
            if (events[i].find("_Day3") != std::string::npos) totals.push_back(events[i]);
        EXPECT_EQ(totals, c.sent) << "login day " << c.loginDay << ", total " << c.totalBefore;
    }
}

// The splash path, which nothing starts: asking for a splash tells the start-up whether to wait
// for one, and only an advert marked as there is loaded.
TEST_F(AdsMgrTest, ASplashRequestTellsTheDownloadStateWhetherToWait) {
    // Must exist before the first splash call, since the calls below report to it by changing its
    // maxTime from the initial 2 seconds.
    DownloadState download;
    ASSERT_FLOAT_EQ(download.maxTime, 2.0f);
    engine::Prefs::Current().SetInt("newPlayer", 0);
    ads().InitSplashAD();
    EXPECT_FLOAT_EQ(download.maxTime, 2.0f) << "a returning player asks for none";
    engine::Prefs::Current().SetInt("newPlayer", 1);
    // Set on purpose, to show that InitSplashAD takes it back and the wait shrinks to 0.1 seconds.
    ads().bHasSplashAD = true;
    ads().InitSplashAD();  // clears the mark first
    EXPECT_FLOAT_EQ(download.maxTime, 0.1f);
    auto* loads = SplashAdTopOn::listeners();
    EXPECT_TRUE(!loads || loads->empty()) << "nothing loaded";
    ads().bHasSplashAD = true;
    // Called directly with the mark set again, because InitSplashAD would clear it first. This
    // time one listener is registered and the wait grows to 4 seconds.
    ads().LoadSplashAD();
    EXPECT_FLOAT_EQ(download.maxTime, 4.0f);
    loads = SplashAdTopOn::listeners();
    ASSERT_NE(loads, nullptr);
    EXPECT_EQ(loads->size(), 1u);
}

// An interstitial pauses the clock and mutes the music while it plays; a close or a failure gives both back.
TEST_F(AdsMgrTest, InterstitialPausesClockAndMusicAndRestoresThemOnCloseAndOnFailure) {
    auto& clock = *App::TimeClock();
    auto& snd = *App::SndMgr();
    auto& u = *user().viewUser;
    struct Case {
        const char* display;
        int counted;
    };
    for (const Case k : {Case{"ok", 1}, Case{"fail", 0}}) {
        SCOPED_TRACE(k.display);
        Set("advert_display", k.display);
        // Gives the next interstitial time to load, since the round before used up the last one.
        Play(2.0f);
        clock.Pause(false);
        snd.MusicEnable(true);
        const int32_t before = u.interstitialAdvTimesToday;
        ads().TryShowInterstitialAd();
        // Checked before any time passes: the pause and the mute come with the request, even when
        // the display is about to fail.
        EXPECT_TRUE(clock.Pause());
        EXPECT_FALSE(snd.MusicEnable());
        Play(6.0f);
        EXPECT_FALSE(clock.Pause());
        EXPECT_TRUE(snd.MusicEnable());
        // A failed display is not counted towards the daily limit.
        EXPECT_EQ(u.interstitialAdvTimesToday - before, k.counted);
    }
    // A pause held before the advert stays.
    Set("advert_display", "ok");
    Play(2.0f);
    // This pause belongs to someone else, so the close of the advert must leave it in place.
    clock.Pause(true);
    ads().TryShowInterstitialAd();
    Play(6.0f);
    EXPECT_TRUE(clock.Pause());
}

// An interstitial shown while a guide step holds the clock: each lifts only its own pause,
// so whichever ends first, the clock runs once both have ended.
TEST_F(AdsMgrTest, AnInterstitialDuringAGuideStepsPauseLeavesTheClockRunningAfterBoth) {
    auto& clock = *App::TimeClock();
    Set("advert_display", "ok");
    // Both orders are needed, because an error in whose pause is lifted may show in just one of
    // them.
    for (const bool advertEndsFirst : {true, false}) {
        SCOPED_TRACE(advertEndsFirst ? "the advert ends first" : "the step ends first");
        Play(2.0f);  // the next interstitial is loaded
        clock.Pause(false);
        ASSERT_FALSE(clock.Pause());
        GuideDetailConf row;
        row.passType = NewbieGuidePassType::NBG_PassType_RestoreGame;
        NewbieGuideBlock step(*game().NewbieGuideMgr(), row);
        step.Start();
        EXPECT_TRUE(clock.IsPausedBy(Clock::kPauseGuide));
        ads().TryShowInterstitialAd();
        // Without an interstitial on screen, the rest of the round would prove nothing about two
        // pauses at once.
        ASSERT_TRUE(ads().IsShowingInterstitial());
        if (advertEndsFirst) {
            Play(6.0f);
            EXPECT_FALSE(ads().IsShowingInterstitial());
            EXPECT_TRUE(clock.Pause()) << "the step still holds it";
            step.Exit();
        } else {
            step.Exit();
            EXPECT_TRUE(clock.Pause()) << "the advert still holds it";
            Play(6.0f);
            EXPECT_FALSE(ads().IsShowingInterstitial());
        }
        EXPECT_FALSE(clock.Pause());
        // Looks beyond the pause flag: after a second of play and an update, the frame time itself
        // must have moved on.
        const int64_t before = clock.FrameTime();
        Play(1.0f);
        clock.Update();
        EXPECT_GT(clock.FrameTime(), before) << "the clock runs";
    }
}

TEST_F(AdsMgrTest, InterstitialCapFromTheServerAndItsDailyReset) {
    auto& u = *user().viewUser;
    // The cap is kept per country, so it is set for the country this run reports.
    user().maxInterstitialAdTimesPerDay.Set(engine::Text(SysUtil::GetCountry()), 1);
    ads().TryShowInterstitialAd();
    Play(6.0f);
    EXPECT_EQ(u.interstitialAdvTimesToday, 1);
    // Lets the next interstitial load, so the refusal below can come only from the cap.
    Play(2.0f);
    engine::LogCapture log;
    ads().TryShowInterstitialAd();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "### skip interstitial AD 1/1"));
    // A refused request must not leave the clock paused, as no close would follow to release it.
    EXPECT_FALSE(App::TimeClock()->Pause());
    user().serverDt = engine::DateTime(2026, 5, 18, 9, 30).Ticks();
    user().CalcSignIn();
    ads().TryShowInterstitialAd();
    EXPECT_TRUE(ads().IsShowingInterstitial());
}

// The glue's reloads after failed loads wait 2, 4, 8 ... seconds, at most 64.
TEST(AdMediationMgr, RetryWaitsGrowToSixtyFourSeconds) {
    // The index is the number of failed attempts: the wait doubles from 1 second at 0 to 64 at 6
    // and stays there, so 7 gives 64 and not 128.
    const float expected[] = {1, 2, 4, 8, 16, 32, 64, 64, 64, 64, 64};
    for (int attempts = 0; attempts <= 10; ++attempts)
        EXPECT_EQ(AdMediationMgr::RetryDelay(attempts), expected[attempts]);
}

TEST_F(AdMediationMgrTest, ReloadsAfterEachFailureAndSendsTheRevenueOfTheUnit) {
    AdMediationMgr::Reset();
    Set("advert_fill", "no");
    // Loads answer at once, so the times below are made up of the retry waits alone.
    Set("advert_load_seconds", "0");
    Play(0.1f);
    auto& glue = *AdMediationMgr::Instance();
    EXPECT_EQ(glue.retryAttemptReward, 1);
    // Just short of the 2 second wait, so the second attempt must not have been made yet.
    Play(1.9f);
    EXPECT_EQ(glue.retryAttemptReward, 1);
    Play(0.2f);  // 2 s after the first failure
    EXPECT_EQ(glue.retryAttemptReward, 2);
    // The wait after the second failure is 4 seconds, which puts the third failure about 6 seconds
    // after the first.
    Play(4.0f);
    EXPECT_EQ(glue.retryAttemptReward, 3);
    // Does not cut the current wait short: the next attempt still comes after 8 seconds, and its
    // success sets the counter back to 0.
    Set("advert_fill", "yes");
    Play(8.1f);
    EXPECT_EQ(glue.retryAttemptReward, 0);
    EXPECT_TRUE(glue.isRewardedVideoAvailable());
    // Empties the list of sent messages, so the last one read below comes from this advert.
    JavaBridge::Reset();
    ads().TryShowRewardAd("getMoney");
    Play(0.1f);
    // back() on an empty list is undefined, so the test has to stop here when nothing was sent.
    ASSERT_FALSE(JavaBridge::Sent().empty());
    const auto& revenue = JavaBridge::Sent().back();
    EXPECT_EQ(revenue.function, "OnRewardedAdRevenuePaidEvent");
    EXPECT_EQ(revenue.map.at("adUnitId"), glue.rewardAdUnitId);
    // The amount travels as text, so it is compared digit for digit.
    EXPECT_EQ(revenue.map.at("revenue"), "0.0125");
}
