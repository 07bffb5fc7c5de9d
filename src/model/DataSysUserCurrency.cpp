// Cash, debt and mana: every change books its way code, completes through the
// Done operations (resource bar, pending reward effect, one-shot callbacks, save).
#include "model/DataSysUser.h"

#include "app/GameStateID.h"
#include "design/GameConfig.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "model/ChangeNotices.h"
#include "model/OnlineHooks.h"
#include "save/SaveLoadMgr.h"

#include <algorithm>
#include <limits>

namespace {

// The refusal of a negative amount is shown as this literal text.
const char* const kNegativeRefusal = "错误！试图使用负数";

// Day columns and counters add in 32 bits; hold them at the ends of the range.
int32_t SatAdd(int32_t a, int64_t b) {
    // The sum is formed in 64 bits and then clamped, so 2147483647 plus 10 stays 2147483647.
    // Because b is 64 bits wide, callers can negate an amount without overflow.
    int64_t r = int64_t{a} + b;
    if (r > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (r < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

// Gives a pointer so that a way with no column can be told apart from one that has a column;
// BookCost skips null.
int32_t* CostColumn(DailyInfo& d, int32_t wayId) {
    using W = GameConfig::CoinCostWay;
    if (wayId == W::ccw_wage) return &d.cost_wage;
    if (wayId == W::ccw_construction) return &d.cost_construction;
    if (wayId == W::ccw_invest) return &d.cost_invest;
    if (wayId == W::ccw_newRoute) return &d.cost_newRoute;
    if (wayId == W::ccw_routeUpgade) return &d.cost_routeUpgrade;
    if (wayId == W::ccw_fuel) return &d.cost_fuel;
    if (wayId == W::ccw_other) return &d.cost_others;
    return nullptr;  // a debt payment (or an unknown way) books nowhere
}

// Unlike costs, an unlisted income way is still booked, under others. Ticket income does not come
// through here, as TryAddMoney handles it first.
int32_t& IncomeColumn(DailyInfo& d, int32_t wayId) {
    using W = GameConfig::CoinWay;
    if (wayId == W::cw_airportAdv) return d.income_adv;  // also the sale machine, same code
    if (wayId == W::cw_offline) return d.income_offline;
    if (wayId == W::cw_airportShop) return d.income_shop;
    if (wayId == W::cw_city_investIncome) return d.income_invest;
    return d.income_others;
}

}  // namespace

// Entry 0 is the day being booked. Null means there is no user or no day yet, and callers then
// skip the day's figures while cash still changes.
DailyInfo* DataSysUser::Today() {
    if (!viewUser || viewUser->dailyInfos.empty()) return nullptr;
    return viewUser->dailyInfos[0].get();
}

void DataSysUser::BookCost(int32_t delta, int32_t wayId) {
    if (DailyInfo* d = Today())
        if (int32_t* col = CostColumn(*d, wayId)) *col = SatAdd(*col, delta);
}

void DataSysUser::SaveUser() { SaveLoadMgr::SaveUserData(CurrentSaveSlot()); }

// Returns the amount really taken. An active payment takes the full sum without checking the
// balance, so callers use CheckEnoughMoney first. A passive one takes at most the cash in hand and
// turns the rest into debt.
int32_t DataSysUser::TryUseMoney(int32_t delta, int32_t wayId, bool bPassive) {
    if (delta == 0) return 0;
    if (delta < 0) {
        RulesHooks::Dialogs().ShowToast(kNegativeRefusal);
        return 0;
    }
    // The whole cost is booked, even if a passive payment below finds less cash.
    BookCost(delta, wayId);
    auto& c = Company();
    int64_t taken = delta;
    if (bPassive) {
        bool payDebt = wayId == GameConfig::CoinCostWay::ccw_payDebt;
        if (c.Cash() >= delta) {
            // Covering the payment clears the whole debt instead of subtracting, so delta is meant
            // to be the full debt.
            if (payDebt) c.debt = 0;
        } else {
            // Takes what cash there is; cash already below zero gives nothing.
            taken = std::max<int64_t>(c.Cash(), 0);
            // With cash 300 and a payment of 500, 300 is taken: a debt of 500 falls to 200, while
            // for any other cost the unpaid 200 is added to the debt.
            if (payDebt) c.debt = std::max(SatAdd(c.debt, -taken), 0);
            else c.debt = SatAdd(c.debt, delta - taken);
        }
    }
    OnChangeMoneyDone(c.Cash() - taken);
    return static_cast<int32_t>(taken);
}

void DataSysUser::CostMoney(int32_t cost, int32_t wayId) {
    TryUseMoney(cost, wayId, false);
    RefreshResBar();
}

// A ticket call stands for one passenger: it raises the passenger count by one along with the
// income. Other ways touch just their column of the day.
void DataSysUser::TryAddMoney(int32_t delta, int32_t wayId) {
    auto& c = Company();
    DailyInfo* d = Today();
    if (wayId == GameConfig::CoinWay::cw_ticket) {
        c.currentDayIncome = SatAdd(c.currentDayIncome, delta);
        c.currentDayPassengerCount = SatAdd(c.currentDayPassengerCount, 1);
        if (d) {
            d->income_ticket = SatAdd(d->income_ticket, delta);
            d->passengerCount = SatAdd(d->passengerCount, 1);
        }
        // Records are compared after both running totals have grown, so the present ticket counts
        // towards them.
        c.highestDayIncome = std::max(c.highestDayIncome, c.currentDayIncome);
        c.highestDayPassengerCount = std::max(c.highestDayPassengerCount, c.currentDayPassengerCount);
    } else if (d) {
        int32_t& col = IncomeColumn(*d, wayId);
        col = SatAdd(col, delta);
    }
    OnChangeMoneyDone(c.Cash() + delta);
}

// Not a silent query: a shortage opens an offer dialog. The shortage figures are reset for any
// non-zero cost, so an earlier shortage does not show through.
bool DataSysUser::CheckEnoughMoney(int32_t cost) {
    if (cost == 0) return true;
    notEnoughCoin_mana = 0;
    notEnoughCoin_coin = 0;
    int64_t cash = Company().Cash();
    if (cash >= cost) return true;
    if (IAPEnabled()) {
        // Cash may be negative, which widens the gap: a cost of 500 with cash at -50 is 550 short.
        // Hence the 64-bit subtraction and the clamp.
        int64_t shortfall = int64_t{cost} - cash;
        ShowMana2CoinDlg(static_cast<int32_t>(std::min<int64_t>(shortfall, std::numeric_limits<int32_t>::max())));
    } else {
        ShowAdv2CoinDlg();
    }
    return false;
}

void DataSysUser::SetMoneyDelta(int32_t delta) { viewUser->moneyDelta2Confirm = delta; }

// Every cash change made by TryUseMoney or TryAddMoney ends here with the new total, not a
// difference. Cash is set first so the bar and callbacks see it, and the save comes last so that
// it includes what the callbacks changed.
void DataSysUser::OnChangeMoneyDone(int64_t totalMoney) {
    Company().SetCash(totalMoney);
    RefreshResBar();
    if (ActiveStateId() == GameStateID::ST_BUILDING && viewUser->moneyDelta2Confirm > 0)
        RulesHooks::Dialogs().PlayPendingRewardVfx();
    DoAndClearAllDataChangeEvent();
    SaveUser();
}

void DataSysUser::TryUseMoneyAndDiamond(int32_t deltaMoney, int32_t deltaDiamond) {
    // Pending amounts are stored before the online call, so an answer that arrives within the call
    // already finds them. Spending is stored as negative.
    viewUser->manaDelta2Confirm = -deltaDiamond;
    viewUser->moneyDelta2Confirm = -deltaMoney;
    RulesHooks::Online().UseMoneyAndDiamond(deltaMoney, deltaDiamond);
}

// Takes both totals as given and replaces the local values, rather than applying differences.
void DataSysUser::OnChangeMoneyAndDiamondDone(int64_t totalMoney, int32_t totalDiamond) {
    viewUser->mana = totalDiamond;
    Company().SetCash(totalMoney);
    RefreshResBar();
    DoAndClearAllDataChangeEvent();
    SaveUser();
}

void DataSysUser::TryMana2Money(int32_t diamond, int32_t money, int32_t debt) {
    // The diamonds go out and the money comes in, hence the opposite signs; the positive money
    // amount later lets OnExchangeMoneyDone play the reward effect.
    viewUser->manaDelta2Confirm = -diamond;
    viewUser->moneyDelta2Confirm = money;
    RulesHooks::Online().Diamond2Money(diamond, debt);
}

void DataSysUser::OnExchangeMoneyDone(int32_t totalDiamond, int64_t totalMoney, int32_t totalDebt) {
    Company().SetCash(totalMoney);
    viewUser->mana = totalDiamond;
    Company().debt = totalDebt;
    RefreshResBar();
    if (viewUser->moneyDelta2Confirm > 0) RulesHooks::Dialogs().PlayPendingRewardVfx();
    SaveUser();
}

// A shortage is announced by a notice carrying the cost, so no toast appears from here;
// RefuseManaCost shows one.
bool DataSysUser::CheckEnoughMana(int32_t cost) {
    if (cost == 0 || viewUser->mana >= cost) return true;
    // The screens decide: the diamond shop, the advert's offer, or a toast where they show either.
    ChangeNotices::Post(Change::ManaShort, 0, cost);
    return false;
}

void DataSysUser::RefuseManaCost() {
    RulesHooks::Dialogs().ShowToast(MutiText("sys_hint_NotEnoughMana"));
    PlaySound("snd_error");
}

// Does not test the balance, so CheckEnoughMana belongs before it. The pending amount is negative,
// which keeps OnChangeManaDone from playing a reward effect for a spend.
void DataSysUser::TryUseMana(int32_t delta) {
    if (delta < 0) {
        RulesHooks::Dialogs().ShowToast(kNegativeRefusal);
        return;
    }
    viewUser->manaDelta2Confirm = -delta;
    viewUser->diamondUsedToday = SatAdd(viewUser->diamondUsedToday, delta);
    OnChangeManaDone(SatAdd(viewUser->mana, -int64_t{delta}));
}

// The light variant of TryUseMana: it counts the day's use and refreshes the bar, but runs no
// callbacks and does not save, leaving that to the caller.
void DataSysUser::CostMana(int32_t cost) {
    viewUser->mana = SatAdd(viewUser->mana, -int64_t{cost});
    viewUser->diamondUsedToday = SatAdd(viewUser->diamondUsedToday, cost);
    RefreshResBar();
}

// Mana itself is not touched here; the pending amount is noted and the request goes to the online
// hook.
void DataSysUser::TryAddMana(int32_t delta, int32_t wayId) {
    viewUser->manaDelta2Confirm = delta;
    RulesHooks::Online().AddDiamond(delta, wayId);
}

void DataSysUser::MakeMana(int32_t delta) {
    viewUser->mana = SatAdd(viewUser->mana, delta);
    RefreshResBar();
    SaveUser();
}

void DataSysUser::SetManaDelta(int32_t delta) { viewUser->manaDelta2Confirm = delta; }

void DataSysUser::OnChangeManaDone(int32_t totalMana) {
    viewUser->mana = totalMana;
    RefreshResBar();
    int32_t state = ActiveStateId();
    if ((state == GameStateID::ST_BUILDING || state == GameStateID::ST_MAP) && viewUser->manaDelta2Confirm > 0) {
        RulesHooks::Dialogs().PlayPendingRewardVfx();
        // Cleared once shown, so a later mana change does not replay the same reward.
        viewUser->manaDelta2Confirm = 0;
    }
    DoAndClearAllDataChangeEvent();
    SaveUser();
}

// Runs the queued one-shot callbacks. A callback that changes cash enters this method again
// through OnChangeMoneyDone, and that inner call sees just what was queued since the batch was
// taken.
void DataSysUser::DoAndClearAllDataChangeEvent() {
    // Taken out first, so a callback that changes cash again cannot run the same batch twice;
    // what the batch queues while it runs is dropped with it.
    auto batch = dataChanged.TakeAll();
    for (auto& cb : batch)
        if (cb) cb();
    dataChanged.Clear();
}

void DataSysUser::ClearAllDataChangeEvent() { dataChanged.Clear(); }
