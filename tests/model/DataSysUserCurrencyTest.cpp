/*
 * Drives the user's money and mana operations and checks what each leaves behind. A test seeds
 * cash, debt or mana, calls a spending, earning or checking method, then reads the company's
 * balance, today's entry in dailyInfos, and the recorded saves, toasts and dialogs. Tables of
 * cases share one user, so rows that need a clean start replace the daily entry or clear the
 * records first. Callbacks queued on the user are a further outcome: they wait for a completed
 * change and are then used up.
 */
#include "support/ModelTestApp.h"

#include "design/GameConfig.h"
#include "gui/GUIFrameID.h"
#include "model/DataSysUser.h"
#include "screens/main/MainUIFrame.h"

#include <vector>

namespace {
using CW = GameConfig::CoinWay;
using CCW = GameConfig::CoinCostWay;
// Reads "Error! Tried to use a negative number" and has to match the toast text of the model.
const char* const kNegative = "错误！试图使用负数";
}  // namespace

class CurrencyTest : public ModelTestApp {
protected:
    // Looks entry 0 up again on each call, so a test may replace the entry between rows and still
    // read the current one.
    DailyInfo& today() { return *user().viewUser->dailyInfos[0]; }
    // Returns -1 for a way without a column, such as ccw_payDebt. No booked amount in the tables
    // is negative, so an unmapped way fails its comparison instead of passing by chance.
    int32_t CostColumn(int32_t way) {
        auto& d = today();
        if (way == CCW::ccw_wage) return d.cost_wage;
        if (way == CCW::ccw_construction) return d.cost_construction;
        if (way == CCW::ccw_invest) return d.cost_invest;
        if (way == CCW::ccw_newRoute) return d.cost_newRoute;
        if (way == CCW::ccw_routeUpgade) return d.cost_routeUpgrade;
        if (way == CCW::ccw_fuel) return d.cost_fuel;
        if (way == CCW::ccw_other) return d.cost_others;
        return -1;
    }
    // Comparing this sum with the booked amount shows that nothing was also written to a second
    // cost column.
    int32_t CostTotal() {
        auto& d = today();
        return d.cost_wage + d.cost_construction + d.cost_invest + d.cost_newRoute + d.cost_routeUpgrade + d.cost_fuel +
            d.cost_others;
    }
};

// A passive cost takes what cash there is and owes the rest: with 200 cash and a fuel bill of 500,
// 200 is taken, debt rises to 300 and the column still books the full 500. An active cost takes
// everything and lets cash go negative, 200 - 500 = -300. Paying debt lowers the debt by what was
// taken and books no column.
TEST_F(CurrencyTest, SpendingTakesCashBooksTheColumnAndTurnsPassiveShortfallIntoDebt) {
    struct Case {
        int64_t cash;
        int32_t debt;
        int32_t delta;
        int32_t way;
        bool passive;
        // The return value of TryUseMoney: the cash really taken, which can be less than delta.
        int32_t taken;
        int64_t cashAfter;
        int32_t debtAfter;
        int32_t booked;  // booked in the way's column (0: none)
    };
    const Case cases[] = {
        {200, 0, 500, CCW::ccw_fuel, true, 200, 0, 300, 500},
        {200, 500, 500, CCW::ccw_payDebt, true, 200, 0, 300, 0},
        {800, 500, 500, CCW::ccw_payDebt, true, 500, 300, 0, 0},
        {200, 0, 500, CCW::ccw_other, false, 500, -300, 0, 500},
        {900, 40, 300, CCW::ccw_wage, true, 300, 600, 40, 300},
        {-100, 0, 300, CCW::ccw_wage, true, 0, -100, 300, 300},  // cash below zero gives nothing
        {1000, 0, 10, CCW::ccw_construction, false, 10, 990, 0, 10},
        {1000, 0, 11, CCW::ccw_invest, false, 11, 989, 0, 11},
        {1000, 0, 12, CCW::ccw_newRoute, false, 12, 988, 0, 12},
        {1000, 0, 13, CCW::ccw_routeUpgade, false, 13, 987, 0, 13},
        {5000000000LL, 0, 100, CCW::ccw_other, false, 100, 4999999900LL, 0, 100},  // no 32-bit wrap
    };
    // State 5 is the airport. The resource bar is left alone outside the airport and map states,
    // so the count of one bar per spend depends on this.
    EnterState(5);
    for (const auto& k : cases) {
        // Without a fresh entry the columns would add up over the rows and CostTotal would no
        // longer equal one booking.
        user().viewUser->dailyInfos[0] = DailyInfo::New();
        company().cash = k.cash;
        company().debt = k.debt;
        ClearRecords();
        SCOPED_TRACE(testing::Message() << "cash " << k.cash << " delta " << k.delta << " way " << k.way);
        EXPECT_EQ(user().TryUseMoney(k.delta, k.way, k.passive), k.taken);
        EXPECT_EQ(company().Cash(), k.cashAfter);
        EXPECT_EQ(company().debt, k.debtAfter);
        EXPECT_EQ(CostTotal(), k.booked);
        // Skipped for debt payments, where CostColumn gives -1 while the booked amount is 0.
        if (k.booked) { EXPECT_EQ(CostColumn(k.way), k.booked); }
        EXPECT_EQ(Saves(), 1);
        EXPECT_EQ(Shown("resbarResource"), 1);
    }
}

// Three calls give two toasts, matching the two negative amounts; a zero amount is dropped
// quietly. The queued callback must not run, because no change was completed.
TEST_F(CurrencyTest, ZeroAndNegativeAmountsChangeNothing) {
    company().cash = 100;
    user().viewUser->mana = 50;
    int runs = 0;
    user().AddDataChanged([&] { ++runs; });
    EXPECT_EQ(user().TryUseMoney(0, CCW::ccw_other, false), 0);
    EXPECT_EQ(user().TryUseMoney(-5, CCW::ccw_other, true), 0);
    user().TryUseMana(-3);
    EXPECT_EQ(company().Cash(), 100);
    EXPECT_EQ(user().viewUser->mana, 50);
    EXPECT_EQ(CostTotal(), 0);
    EXPECT_EQ(Saves(), 0);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Shown("toast"), 2);
    EXPECT_TRUE(Toasted(kNegative));
    EXPECT_TRUE(user().CheckEnoughMoney(0));
    // A price of zero is affordable even with cash below zero, so the check cannot be a bare
    // comparison of cash with price.
    company().cash = -20;
    EXPECT_TRUE(user().CheckEnoughMoney(0));
}

TEST_F(CurrencyTest, EarningBooksTheIncomeColumnOfTheWay) {
    struct Case {
        int32_t way;
        // A pointer to member lets each row name the column it expects, read below through
        // today().*k.column.
        int32_t DailyInfo::*column;
    };
    const Case cases[] = {
        {CW::cw_airportAdv, &DailyInfo::income_adv},           {CW::cw_clickSaleMachine, &DailyInfo::income_adv},
        {CW::cw_offline, &DailyInfo::income_offline},          {CW::cw_airportShop, &DailyInfo::income_shop},
        {CW::cw_city_investIncome, &DailyInfo::income_invest}, {CW::cw_adv, &DailyInfo::income_others},
        {CW::cw_mainTask, &DailyInfo::income_others},
    };
    for (const auto& k : cases) {
        // Several ways share income_adv or income_others; on a kept entry the second of them would
        // read 2000 instead of 1000.
        user().viewUser->dailyInfos[0] = DailyInfo::New();
        company().cash = 2147483000;
        ClearRecords();
        user().TryAddMoney(1000, k.way);
        EXPECT_EQ(today().*k.column, 1000) << k.way;
        EXPECT_EQ(today().income_ticket, 0);
        EXPECT_EQ(company().Cash(), 2147484000LL) << "beyond the 32-bit range, not wrapped";
        EXPECT_EQ(Saves(), 1);
    }
}

// Each ticket payment counts one passenger. Three tickets of 60 make 180, which beats the best
// income of 150, while 3 passengers leave the best count of 5 standing.
TEST_F(CurrencyTest, TicketsCountPassengersAndRaiseTheBestDay) {
    company().highestDayIncome = 150;
    company().highestDayPassengerCount = 5;
    for (int i = 0; i < 3; ++i) user().TryAddMoney(60, CW::cw_ticket);
    EXPECT_EQ(today().income_ticket, 180);
    EXPECT_EQ(today().passengerCount, 3);
    EXPECT_EQ(company().currentDayIncome, 180);
    EXPECT_EQ(company().currentDayPassengerCount, 3);
    EXPECT_EQ(company().highestDayIncome, 180);
    EXPECT_EQ(company().highestDayPassengerCount, 5);
    EXPECT_EQ(company().Cash(), 180);
    EXPECT_EQ(Saves(), 3);
}

TEST_F(CurrencyTest, CallbacksRunInOrderOnceAtTheNextCompletedChange) {
    std::vector<std::string> order;
    user().AddDataChanged([&] { order.push_back("a"); });
    // The returned id is the handle RemoveDataChanged needs; taking "x" out must not disturb the
    // order of "a" and "b".
    int removed = user().AddDataChanged([&] { order.push_back("x"); });
    user().AddDataChanged([&] { order.push_back("b"); });
    user().RemoveDataChanged(removed);
    // Raised by the cash setter before the queue runs.
    company().OnCashChange.Add([&] { order.push_back("cash"); });
    user().TryAddMoney(10, CW::cw_adv);
    EXPECT_EQ(order, (std::vector<std::string>{"cash", "a", "b"}));
    user().TryAddMoney(10, CW::cw_adv);
    // The second change adds just "cash", 3 + 1 = 4: the queued callbacks were used up by the
    // first, while the OnCashChange handler stays attached.
    EXPECT_EQ(order.size(), 4u);

    // A callback queued before added mana runs before the call returns.
    bool ran = false;
    user().AddDataChanged([&] { ran = true; });
    user().TryAddMana(5, GameConfig::ManaWay::mw_adv);
    EXPECT_TRUE(ran);
    EXPECT_EQ(user().viewUser->mana, 5);

    // The exchange reply does not run the queue; a clear drops it unrun.
    ran = false;
    user().AddDataChanged([&] { ran = true; });
    user().OnExchangeMoneyDone(1, 500, 0);
    EXPECT_FALSE(ran);
    user().ClearAllDataChangeEvent();
    user().TryAddMoney(1, CW::cw_adv);
    EXPECT_FALSE(ran);
}

// The first callback completes a change of its own while the batch is running. Were the batch
// still queued then, the inner call would run it again; instead each callback runs once and cash
// ends at 1 + 1 = 2.
TEST_F(CurrencyTest, ACallbackThatChangesCashDoesNotRunItsBatchTwice) {
    int runs = 0;
    user().AddDataChanged([&] {
        ++runs;
        user().TryAddMoney(1, CW::cw_adv);
    });
    user().AddDataChanged([&] { ++runs; });
    user().TryAddMoney(1, CW::cw_adv);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(company().Cash(), 2);
}

TEST_F(CurrencyTest, ShortCashOpensTheOfferOfThePurchaseSetting) {
    company().cash = 300;
    game().bIAPEnabled = true;
    EXPECT_FALSE(user().CheckEnoughMoney(1000));
    // Asserted, not just expected, since the next line reads text out of this dialog.
    ASSERT_EQ(Shown("mana2CoinDlg"), 1);
    EXPECT_EQ(UITestUtil::DialogText("mana2CoinDlg", "bg/coin"), "700");
    // The shortfall, 1000 - 300 = 700, is kept on the user with the mana offer and reads 0 after
    // the advert offer.
    EXPECT_EQ(user().NotEnoughCoin_coin(), 700);
    game().bIAPEnabled = false;
    EXPECT_FALSE(user().CheckEnoughMoney(1000));
    EXPECT_EQ(Shown("adv2CoinDlg"), 1);
    EXPECT_EQ(user().NotEnoughCoin_coin(), 0);
    // Cash exactly equal to the price is enough.
    EXPECT_TRUE(user().CheckEnoughMoney(300));
    EXPECT_EQ(Shown("toast"), 0);
    EXPECT_TRUE(App::SndMgr()->Played().empty());
}

TEST_F(CurrencyTest, ShortManaLeadsToTheShopTheAdvertOrTheToast) {
    struct Case {
        bool iap;
        bool shopOpen;
        bool mainOpen;
        bool special;
        const char* expect;
    };
    const Case cases[] = {
        {true, false, false, false, "shop"},    {true, true, false, false, "toast"},
        {false, false, false, false, "advert"}, {false, false, true, false, "advert"},
        {false, false, true, true, "toast"},
    };
    user().viewUser->mana = 4;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.expect);
        game().bIAPEnabled = k.iap;
        auto& frames = *game().GUIFrameMgr();
        // Frames left from the previous row have to be closed: the shop opened by the first row
        // would turn the second row's result into "toastshop".
        frames.Update();
        frames.DeActiveAll();
        frames.Update();
        if (k.shopOpen) frames.Active(GUIFrameID::ShopUIFrame);
        if (k.mainOpen) frames.Active(GUIFrameID::MainUIFrame);
        MainUIFrame::bShowSpecialGroup = k.special;
        ClearRecords();
        EXPECT_FALSE(user().CheckEnoughMana(5));
        std::string what = Shown("toast") ? "toast" : Shown("adv2ManaDlg") ? "advert" : "";
        // Appended, not assigned, so a row that triggers two reactions at once fails.
        if (frames.IsActive(GUIFrameID::ShopManaFrame)) what += "shop";
        EXPECT_EQ(what, k.expect);
        EXPECT_EQ(App::SndMgr()->Played().size(), std::string(k.expect) == "toast" ? 1u : 0u);
    }
    EXPECT_TRUE(user().CheckEnoughMana(4));
    EXPECT_TRUE(user().CheckEnoughMana(0));
}

// Pending mana of -12 stays unconfirmed after the spend; the later gain plays the effect and
// resets it to 0. Gains do not lower diamondUsedToday, which ends at 12 + 8 = 20, and mana ends at
// 30 - 12 + 10 - 8 + 3 = 23.
TEST_F(CurrencyTest, ManaChangesCompleteWithEffectSaveAndCallbacks) {
    EnterState(7);
    user().viewUser->mana = 30;
    user().TryUseMana(12);
    EXPECT_EQ(user().viewUser->mana, 18);
    EXPECT_EQ(user().viewUser->diamondUsedToday, 12);
    EXPECT_EQ(user().viewUser->manaDelta2Confirm, -12);
    EXPECT_FALSE(PlayedPendingVfx());
    EXPECT_EQ(Saves(), 1);
    user().TryAddMana(10, GameConfig::ManaWay::mw_dailyTask);
    EXPECT_EQ(user().viewUser->mana, 28);
    EXPECT_TRUE(PlayedPendingVfx());
    EXPECT_EQ(user().viewUser->manaDelta2Confirm, 0);
    EXPECT_EQ(Shown("resbarResource"), 2);
    // Direct changes: no callbacks; the cost does not save.
    bool ran = false;
    user().AddDataChanged([&] { ran = true; });
    user().CostMana(8);
    user().MakeMana(3);
    EXPECT_FALSE(ran);
    EXPECT_EQ(user().viewUser->mana, 23);
    EXPECT_EQ(user().viewUser->diamondUsedToday, 20);
    // Two saves come from the Try calls and the third from MakeMana.
    EXPECT_EQ(Saves(), 3);
    // Outside the airport and map states the bar is left alone.
    EnterState(3);
    ClearRecords();
    user().MakeMana(1);
    EXPECT_EQ(Shown("resbarResource"), 0);
}

TEST_F(CurrencyTest, CashCompletionPlaysThePendingEffectOnlyInTheAirport) {
    // Marks an effect as pending. The change in state 7 must leave it waiting, and the next one in
    // the airport plays it.
    user().SetMoneyDelta(50);
    EnterState(7);
    user().TryAddMoney(50, CW::cw_adv);
    EXPECT_FALSE(PlayedPendingVfx());
    EnterState(5);
    user().TryAddMoney(50, CW::cw_adv);
    EXPECT_TRUE(PlayedPendingVfx());
    user().TryMana2Money(10, 500, 40);
    EXPECT_EQ(user().viewUser->manaDelta2Confirm, -10);
    EXPECT_EQ(user().viewUser->moneyDelta2Confirm, 500);
    // The reply carries new balances, not amounts to add: cash was 100 and becomes 1100, although
    // the pending gain was 500.
    user().OnExchangeMoneyDone(90, 1100, 0);
    EXPECT_EQ(company().Cash(), 1100);
    EXPECT_EQ(company().debt, 0);
    EXPECT_EQ(user().viewUser->mana, 90);
    EXPECT_TRUE(PlayedPendingVfx());
}
