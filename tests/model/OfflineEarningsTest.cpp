#include "support/ProgressTestApp.h"

#include "app/BuildState.h"
#include "app/GameClockHooks.h"
#include "assets/StringResMgr.h"
#include "model/DataSysUser.h"

#include <optional>

class OfflineEarningsTest : public ProgressTestApp {
protected:
    void SetUp() override {
        ProgressTestApp::SetUp();
        EnterState(5);
        // The home route's 60 passengers at 30 + 30 (the sixth aeroplane's add-on): 3600 a day,
        // 30 cash a real minute, once its flights fly.
        auto route = AddRoute(20001);
        route->airplaneLevel = 6;
        for (auto& f : route->flights) f->bActivated = true;
        ASSERT_EQ(user().OfflineIncome4RealTimeMinute(), 30);
        ClearRecords();
    }
    // Routes bringing `perMinute` cash a real minute.
    void Earn(int32_t perMinute) {
        company().allRoutes.Clear();
        for (int i = 0; i < perMinute / 30; ++i) {
            auto r = PBRoute::New();
            r->type = 20001;
            r->airplaneLevel = 6;
            // Seats for the whole day's passengers: the offline income counts what can fly.
            for (int k = 0; k < 3; ++k) {
                auto f = PBFlight::New();
                f->bActivated = true;
                r->flights.Add(f);
            }
            company().allRoutes.Add(r);
        }
        ASSERT_EQ(user().OfflineIncome4RealTimeMinute(), perMinute);
    }
    // The open welcome-back dialog: its amount and its texts joined by "|".
    struct Offer {
        int32_t count;
        std::string text;
    };
    static std::optional<Offer> Dialog() {
        GameDialogWrapper* v = UITestUtil::Dialog("offlineBenefitsDlg");
        if (!v) return std::nullopt;
        return Offer{std::stoi(v->Text("bg/coin")),
                     v->Text("bg/caption") + "|" + v->Text("bg/msg") + "|" + v->Text("bg/btnConfirm/Label") + "|" +
                         v->Text("bg/btnCancel/Label")};
    }
};

TEST_F(OfflineEarningsTest, OfferCapsButtonsAndAdvertGrants) {
    struct Case {
        int32_t perMinute;
        int32_t seconds;
        int32_t vip;
        int32_t offered;
        const char* second;
        int32_t advert;
    };
    const Case cases[] = {
        {30, 600, 0, 300, "trippleGet", 900},           {150, 600, 0, 1500, "trippleGet", 4500},
        {390, 600, 0, 3900, "trippleGet", 11700},       {420, 600, 0, 4200, "doubleGet", 8400},
        {30, 300 * 60, 0, 3600, "trippleGet", 10800},   {30, 300 * 60, 1, 7200, "doubleGet", 14400},
        {30, 30 * 86400, 0, 3600, "trippleGet", 10800},
    };
    for (const auto& c : cases) {
        Earn(c.perMinute);
        user().viewUser->VipLevel = c.vip;
        ClearRecords();
        company().cash = 0;
        user().CalcOfflinePlayerBenefits(c.seconds);
        ASSERT_TRUE(Dialog()) << c.perMinute << " " << c.seconds;
        EXPECT_EQ(Dialog()->count, c.offered);
        EXPECT_NE(Dialog()->text.find(StringResMgr::Current().GetMutiText(c.second)), std::string::npos);
        user().OnConfirmGetOfflineBenefitsByAd();
        EXPECT_EQ(LastAdvertAsked(), "doubleIncome");
        user().OnConfirmGetOfflineBenefitsDouble();
        EXPECT_EQ(company().Cash(), c.advert) << c.perMinute << " " << c.seconds;
        EXPECT_EQ(user().offlineMoney, 0);
    }
}

// The second button and the advert's grant change at exactly 4000 offered.
TEST_F(OfflineEarningsTest, TheAdvertDoublesFromFourThousandAndTriplesBelow) {
    struct Case {
        int32_t offered;
        const char* second;
        int32_t advert;
    };
    for (const Case& c : {Case{3999, "trippleGet", 11997}, Case{4000, "doubleGet", 8000}}) {
        ClearRecords();
        company().cash = 0;
        user().offlineMoney = c.offered;
        user().offlineMinute = 10;
        user().ShowOfflineBenefitsDlg();
        ASSERT_TRUE(Dialog()) << c.offered;
        EXPECT_EQ(Dialog()->count, c.offered);
        EXPECT_NE(Dialog()->text.find(StringResMgr::Current().GetMutiText(c.second)), std::string::npos) << c.offered;
        user().OnConfirmGetOfflineBenefitsDouble();
        EXPECT_EQ(company().Cash(), c.advert) << c.offered;
    }
}

TEST_F(OfflineEarningsTest, SmallGapsOfferNothingAndAccelerationStillGrows) {
    user().viewUser->accelerationPowerLeft = 30.0f;
    for (int32_t seconds : {299, 120}) {  // under 5 minutes; 100 cash needs 4 minutes at 30
        user().CalcOfflinePlayerBenefits(seconds);
        EXPECT_FALSE(Dialog()) << seconds;
    }
    EXPECT_FLOAT_EQ(user().viewUser->accelerationPowerLeft, 34.19f);
    user().CalcOfflinePlayerBenefits(30 * 86400);
    EXPECT_FLOAT_EQ(user().viewUser->accelerationPowerLeft, 36.0f);
}

TEST_F(OfflineEarningsTest, LoginStateDefersTheDialogAndOneDialogAtATime) {
    EnterState(3);
    user().CalcOfflinePlayerBenefits(600);
    EXPECT_TRUE(BuildState::bPendingShowOfflineBenefits());
    EXPECT_FALSE(Dialog());
    EnterState(5);
    user().CalcOfflinePlayerBenefits(600);
    EXPECT_FALSE(BuildState::bPendingShowOfflineBenefits());
    ASSERT_TRUE(Dialog());
    user().CalcOfflinePlayerBenefits(1200);  // the first dialog is still open
    EXPECT_EQ(Shown("offlineBenefitsDlg"), 1);
    EXPECT_EQ(user().offlineMoney, 300);
    // The gap that found the dialog open is not lost: its plain earnings are paid at once.
    EXPECT_EQ(company().Cash(), 600);
    user().OnConfirmGetOfflineBenefits();
    EXPECT_EQ(company().Cash(), 600 + 300);
    EXPECT_EQ(user().viewUser->tickNotGetOfflineBenifit, App::TimeClock()->ServerDt().Ticks() / 10000);
}

// Through the clock and the game's hooks: each gap is measured from where the
// game last ran, consumed once, in 64 bits.
TEST_F(OfflineEarningsTest, ClockPaysEachGapOnceFromWhereTheGameLastRan) {
    int64_t local = engine::DateTime(2026, 5, 17, 9, 0).Ticks();
    Clock clock([&] { return local; }, std::make_shared<GameClockHooks>());
    clock.Start();
    const int64_t t0 = engine::DateTime(2026, 5, 17, 10, 0).Ticks();
    constexpr int64_t s = 10000000;
    clock.ServerDt(engine::DateTime(t0));
    clock.ServerDt(engine::DateTime(t0));  // the login's time: nothing away yet
    clock.RefreshLocalTime();
    ASSERT_FALSE(Dialog());
    auto& u = *user().viewUser;
    u.accelerationPowerLeft = 0.0f;

    // 4 minutes 59 seconds away: nothing offered, but the gap is consumed.
    clock.ServerDt(engine::DateTime(t0 + 299 * s));
    clock.RefreshLocalTime();
    EXPECT_FALSE(Dialog());
    EXPECT_EQ(u.tickNotGetOfflineBenifit, (t0 + 299 * s) / 10000);
    // An hour of play online, then 10 minutes away: only the 10 minutes count.
    for (int i = 0; i < 3600; ++i) {
        local += s;
        clock.Update();
    }
    clock.ServerDt(engine::DateTime(t0 + (299 + 3600 + 600) * s));
    clock.RefreshLocalTime();
    ASSERT_TRUE(Dialog());
    EXPECT_EQ(Dialog()->count, 300);
    EXPECT_NEAR(u.accelerationPowerLeft, 0.01f * (299 + 600), 0.01f);
    // Uncollected, the pending grant stays in memory; a second return pays only its own gap.
    UIUtil::CloseOfflineBenefitsDialog();
    ClearRecords();
    clock.ServerDt(engine::DateTime(t0 + (299 + 3600 + 600 + 600) * s));
    clock.RefreshLocalTime();
    ASSERT_TRUE(Dialog());
    EXPECT_EQ(Dialog()->count, 300);
    // Thirty days away: measured in full, paid at the cap.
    ClearRecords();
    u.accelerationPowerLeft = 0.0f;
    clock.ServerDt(engine::DateTime(t0 + (299 + 3600 + 1200 + 30 * 86400LL) * s));
    clock.RefreshLocalTime();
    ASSERT_TRUE(Dialog());
    EXPECT_EQ(Dialog()->count, 3600);
    EXPECT_FLOAT_EQ(u.accelerationPowerLeft, 36.0f);
}

TEST_F(OfflineEarningsTest, LoadedSaveMeasuresFromTheTimeStampInTicks) {
    Clock clock([] { return engine::DateTime(2026, 5, 17, 9, 0).Ticks(); }, std::make_shared<GameClockHooks>());
    clock.Start();
    const int64_t saved = engine::DateTime(2026, 5, 17, 10, 0).Ticks();
    user().gameTimeSaved = GameTime::New(saved);  // a backup written before the first world minute
    clock.ServerDt(engine::DateTime(saved + 600LL * 10000000));
    clock.OnGameLoaded();
    ASSERT_TRUE(Dialog());
    EXPECT_EQ(Dialog()->count, 300);  // 10 minutes, not a gap from year 1
}

TEST_F(OfflineEarningsTest, IncomesOfTheEarningPower) {
    Earn(30);
    EXPECT_EQ(user().MoneyCountOfAdv(), 1200);
    EXPECT_EQ(user().CalcCardGameReward(3), 900);
    for (int i = 0; i < 50; ++i) {
        const int32_t v = user().CalcCityMoveCommonIncome();
        EXPECT_GE(v, 15);
        EXPECT_LE(v, 29);
    }
    company().allRoutes.Clear();
    EXPECT_EQ(user().MoneyCountOfAdv(), 100);
    EXPECT_EQ(user().CalcCityMoveCommonIncome(), 0);
    int32_t type = -1, count = -1;
    user().CalcCityMoveGetFood(type, count);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(count, 0);
}

// Each return gets its own offer once the earlier one was answered, by a tap on its button.
TEST_F(OfflineEarningsTest, EachGapGetsItsOfferOnceTheEarlierIsAnswered) {
    company().cash = 0;
    for (int gap = 0; gap < 2; ++gap) {
        user().CalcOfflinePlayerBenefits(600);
        ASSERT_TRUE(Dialog()) << gap;
        EXPECT_EQ(Dialog()->count, 300);
        UITestUtil::Confirm("offlineBenefitsDlg");
        EXPECT_FALSE(Dialog()) << gap;
        EXPECT_EQ(company().Cash(), 300 * (gap + 1));
        // An hour of play later.
        Frames(1);
    }
}
