/*
 * Checks what the player gets for watching adverts or paying mana: cash, mana, promotion and time
 * offers, milestone rewards and shorter waits. A test sets counters and ticks on the user or
 * company record, opens an offer or confirms it, and reads back the balance, the placement asked
 * for and the toast. Asking for an advert and being paid for it are separate steps: a confirm only
 * asks, and the matching completion call grants the reward.
 */
#include "support/ProgressTestApp.h"

#include "assets/StringResMgr.h"
#include "model/DataSysUser.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <tuple>

// Starts from a company with one route in service, whose income decides what a money advert is
// worth.
class AdvertOffersTest : public ProgressTestApp {
protected:
    void SetUp() override {
        ProgressTestApp::SetUp();
        EnterState(5);
        // 1800 a day offline once its flights fly: 600 for a money advert.
        for (auto& f : AddRoute(20001)->flights) f->bActivated = true;
        // Forgets what setting up has recorded, so the counts of dialogs and toasts start with the
        // test itself.
        ClearRecords();
    }
};

// Opens the four offers one after another and takes each, so a dialog that stayed open or asked
// for the wrong placement shows up under its own name.
TEST_F(AdvertOffersTest, DialogSizesAndTheirAdverts) {
    struct Case {
        const char* kind;
        std::function<void()> open;
        const char* placement;
    };
    auto& u = user();
    const Case cases[] = {
        {"adv2CoinDlg", [&] { u.ShowAdv2CoinDlg(); }, "getMoney"},
        {"adv2PromotionDlg", [&] { u.ShowAdv2PromotionDlg(); }, "promotion"},
        {"adv2RecoverFatigueDlg", [&] { u.ShowAdv2RecoverFatigueDlg(); }, "clearFatigue"},
        {"adv2SaveTimeCardDlg", [&] { u.ShowAdv2SaveTimeCardDlg(); }, "saveTimeCard"},
    };
    // Opening the card offer uses up one of these, so some must be left before the loop starts.
    u.viewUser->timesLeftForAdv2SaveTimeCard = 3;
    for (const auto& c : cases) {
        c.open();
        ASSERT_EQ(Shown(c.kind), 1) << c.kind;
        if (std::string(c.kind) == "adv2CoinDlg") { EXPECT_EQ(UITestUtil::DialogText(c.kind, "bg/coin"), "600"); }
        EXPECT_FALSE(UITestUtil::DialogText(c.kind).empty()) << c.kind;
        EXPECT_FALSE(UITestUtil::DialogText(c.kind, "bg/btnConfirm/Label").empty()) << c.kind;
        // The player takes the offer once an advert has loaded: the dialog closes and its advert is asked for.
        UITestUtil::MarkAdvertReady(c.kind);
        UITestUtil::Confirm(c.kind);
        EXPECT_EQ(Shown(c.kind), 0) << c.kind;
        EXPECT_EQ(LastAdvertAsked(), c.placement);
    }
    EXPECT_EQ(u.viewUser->timesLeftForAdv2SaveTimeCard, 2);  // used as the dialog opens
    // With no cash the balance afterwards is the reward itself.
    company().cash = 0;
    u.OnAdv2CoinCompleted();
    EXPECT_EQ(company().Cash(), 600);
    EXPECT_EQ(u.viewUser->lastRewardAd4MoneyPlayTick, App::TimeClock()->Now().Ticks());
}

// The price is worked out when the dialog opens and kept for the confirm, which takes no argument.
// 2000 / 600 * 10 is 33.3 and rounds up to 34, and the player still gets the full 2000.
TEST_F(AdvertOffersTest, ManaForCashPricesTenManaPerAdvertOfCash) {
    user().viewUser->mana = 100;
    company().cash = 0;
    user().ShowMana2CoinDlg(2000);
    EXPECT_EQ(user().NotEnoughCoin_mana(), 34);  // ceil(2000 / 600 x 10)
    user().OnConfirmMana2Coin();
    EXPECT_EQ(user().viewUser->mana, 66);
    EXPECT_EQ(company().Cash(), 2000);
}

// Walks one day in order: the free mana, a refusal during the wait, one paid advert, and a refusal
// once none are left. The steps build on each other, so their order matters.
TEST_F(AdvertOffersTest, FreeManaThenAdvertManaWithItsRefusals) {
    auto& u = *user().viewUser;
    u.timesLeftForAdv2Mana = 1;
    user().OnConfirmAdv2Mana();  // today's free mana, no advert
    EXPECT_EQ(u.mana, 10);
    EXPECT_TRUE(u.bTodayFreeManaGot);
    EXPECT_EQ(LastAdvertAsked(), "");
    // One second is 10,000,000 ticks, so the last advert was 59 s ago, one second short of the
    // wait.
    u.lastRewardAd4DiamondPlayTick = App::TimeClock()->Now().Ticks() - 59LL * 10000000;
    user().OnConfirmAdv2Mana();
    EXPECT_TRUE(Toasted(StringResMgr::Current().GetMutiText("notRecover")));
    u.lastRewardAd4DiamondPlayTick -= 10000000;  // a full minute ago
    EXPECT_TRUE(user().CanPlayRewardAd("getDiamond"));
    user().OnConfirmAdv2Mana();
    EXPECT_EQ(LastAdvertAsked(), "getDiamond");
    user().OnAdv2ManaCompleted();
    EXPECT_EQ(u.mana, 20);
    EXPECT_EQ(u.timesLeftForAdv2Mana, 0);
    // Completion, not the request, starts the next wait, so the whole minute is left.
    EXPECT_EQ(user().GetNewRewardAdTimeLeft("getDiamond"), "01:00");
    // The wait is running and the count is at zero as well; the player is told that the adverts
    // are used up.
    user().OnConfirmAdv2Mana();
    EXPECT_TRUE(Toasted(StringResMgr::Current().GetMutiText("timeUsedUp")));
}

// Milestones lie at 3, 6 and 10 adverts and give 5, 10 and 20 mana. The mana already taken today
// tells which come next: with 5 taken and 7 adverts the second one pays 10, with 15 taken and 9
// adverts nothing is due and a toast says so.
TEST_F(AdvertOffersTest, AdvertMilestones) {
    auto& u = *user().viewUser;
    struct Case {
        int32_t adverts;
        int32_t taken;
        int32_t granted;
    };
    for (const Case c : {Case{2, 0, 0},
                         {3, 0, 5},
                         {5, 5, 0},
                         {6, 5, 10},
                         {7, 5, 10},
                         {7, 15, 0},
                         {9, 15, 0},
                         {10, 15, 20},
                         {12, 15, 20}}) {
        u.advTimesToday = c.adverts;
        u.manaGotFromAdvTimesToday = c.taken;
        u.mana = 0;
        ClearRecords();
        user().TryGetMoreDiamondByAdv();
        EXPECT_EQ(u.mana, c.granted) << c.adverts << " " << c.taken;
        EXPECT_EQ(Shown("toast"), c.granted == 0 ? 1 : 0);
    }
    // Availability goes by the advert count alone. The mana taken is left over from the loop
    // above, yet index 0 is still available at 3 adverts. Index 3 lies past the last milestone and
    // stays false at 99.
    for (auto [idx, adverts, ok] :
         {std::tuple{0, 3, true}, {1, 5, false}, {1, 6, true}, {2, 10, true}, {3, 99, false}}) {
        u.advTimesToday = adverts;
        EXPECT_EQ(user().IsMoreDiamondAvailable(idx), ok) << idx;
    }
}

// Mana is charged at 10 for each 1800 s begun, so 1801 s cost 20. The job used below started 2000
// s ago.
TEST_F(AdvertOffersTest, SpeedUpByCardAdvertOrMana) {
    for (auto [secs, mana] : {std::pair{0, 0}, {1, 10}, {1800, 10}, {1801, 20}, {5400, 30}})
        EXPECT_EQ(PBViewCompany::SpeedUpDiamond(secs), mana) << secs;
    auto& c = company();
    const int64_t now = App::TimeClock()->Now().Ticks();
    c.newRouteId = 20002;
    c.newRouteStartTick = now - 2000LL * 10000000;
    c.newRouteTotalSeconds = 3000;
    user().viewUser->saveTimeCard = 1;
    // The confirm calls below take no argument; opening the dialog is what points them at the new
    // route.
    user().ShowSpeedUpDlg(1);
    user().OnConfirmSpeedUpByAd();  // purchases on: a card, no advert
    // A card takes 1800 s off the total: 3000 - 1800 = 1200, less than the 2000 s already gone.
    EXPECT_EQ(c.newRouteTotalSeconds, 1200);
    EXPECT_EQ(user().viewUser->saveTimeCard, 0);
    ASSERT_TRUE(EventRecorder::Last("trySpeedup"));
    game().bIAPEnabled = false;
    user().OnConfirmSpeedUpByAd();
    EXPECT_EQ(LastAdvertAsked(), "speedUp");
    // By mana: 1000 s left of 3000 costs 10 and completes the job.
    c.newRouteTotalSeconds = 3000;
    user().viewUser->mana = 15;
    user().OnConfirmSpeedUpByMana();
    EXPECT_EQ(user().viewUser->mana, 5);
    EXPECT_TRUE(user().GetRoute(20002));
    EXPECT_EQ(c.newRouteId, 0);
}

// 2147483647 / 1800 rounds up to 1193047, times 10 is 11930470. A price beyond the 32-bit range is
// held at INT32_MAX instead of wrapping to a small or negative one.
TEST_F(AdvertOffersTest, AHugeRemainingTimeIsNotSpedUpForFree) {
    EXPECT_EQ(PBViewCompany::SpeedUpDiamond(INT32_MAX), 11930470);  // no overflow past the 32-bit range
    EXPECT_EQ(PBViewCompany::SpeedUpDiamond(INT64_MAX), INT32_MAX);
    auto& c = company();
    const int64_t now = App::TimeClock()->Now().Ticks();
    c.newRouteId = 20002;
    // The 3e18 ticks still fit into 64 bits, but the 3e11 seconds left do not fit into 32. They
    // cost about 1.67 billion mana, so the 15 held must not buy anything.
    c.newRouteStartTick = now + 300000000000LL * 10000000;  // a damaged start far in the future
    c.newRouteTotalSeconds = 3000;
    user().viewUser->mana = 15;
    user().OnConfirmSpeedUpByMana();
    EXPECT_EQ(user().viewUser->mana, 15);
    EXPECT_EQ(c.newRouteId, 20002);
    EXPECT_FALSE(user().GetRoute(20002));
}
