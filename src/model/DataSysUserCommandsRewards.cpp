// Rewards, events, adverts and purchases as the screens and the online services ask for them.
#include "app/Clock.h"
#include "design/GameConfig.h"
#include "engine/core/DateTime.h"
#include "model/DataSysUser.h"
#include "model/ModelContext.h"
#include "model/PBIAPOrder.h"

#include <algorithm>

// Applies rewards, adverts, lottery spins and purchases directly to the user record, with training
// game counts going to the company. Currency goes through the TryAdd and Change methods, while
// most other calls set a field or move a counter. Several return what the caller needs to act
// once: a bool for whether anything was granted, or the count from before the increment. A
// currency kind other than 2, 3 or 8 changes nothing and returns false, and each way argument
// matters only to its own currency.
bool DataSysUser::GrantCurrency(int32_t kind, int32_t count, int32_t coinWay, int32_t manaWay) {
    switch (kind) {
        case 2: TryAddMoney(count, coinWay); return true;
        case 3: TryAddMana(count, manaWay); return true;
        case 8: ChangeRemoteDice(count); return true;
        default: return false;
    }
}

// Only kinds 98 and 99 have an effect; other values fall through silently, with no result to tell
// the caller.
void DataSysUser::GrantPass(int32_t kind) {
    if (kind == 98) viewUser->VipLevel = 1;
    else if (kind == 99) viewUser->bSkipAdv = true;
}

namespace {
// Splits the server time into year, month and day, so the stored sign-in date follows serverDt and
// not the device clock. Both sign-in paths use it.
void TakeToday(PBViewUser& u, int64_t serverDt) {
    const engine::DateTime date(serverDt);
    u.signInYear = date.Year();
    u.signInMonth = date.Month();
    u.signInDay = date.Day();
}
}  // namespace

void DataSysUser::TakeEventSignIn() {
    PBViewUser& u = *viewUser;
    TakeToday(u, serverDt);
    u.bNewSaveFirstDay = false;
    // The reward is marked under the current signInDays, which this method leaves as it is, so a
    // change to that count before the call would mark another day.
    u.signinRewardGotStatus.Set(u.signInDays, true);
}

void DataSysUser::TakeSignInSlot(SignInRewardItemStatus& slot) {
    slot.bGot = true;
    TakeToday(*viewUser, serverDt);
    // Slot days count from zero while this field holds a number of days, so taking slot 0 stores 1
    // and slot 6 stores 7.
    viewUser->signInRewardGotDays = slot.day + 1;
}

void DataSysUser::AddTigerMachineTicket() { viewUser->tigerMachineTickets += 1; }
void DataSysUser::AddTigerMachineTodayReward(int32_t reward) { viewUser->tigerMachineTodayRewards += reward; }

void DataSysUser::CountLotterySpin(bool topReward) {
    ++viewUser->lotteryTotalTimes;
    if (topReward) ++viewUser->lotteryTopRewardTimes;
}

// Spends a ticket first and counts a spin in lotteryTimes only when no tickets are left. Either
// way the spin enters the totals through CountLotterySpin.
void DataSysUser::UseEventLotterySpin(bool topReward) {
    PBViewUser& u = *viewUser;
    if (u.lotteryTickets > 0) --u.lotteryTickets;
    else ++u.lotteryTimes;
    CountLotterySpin(topReward);
}

// Clears the spin total only; lotteryTopRewardTimes carries on across rounds.
void DataSysUser::ResetLotteryRound() { viewUser->lotteryTotalTimes = 0; }
void DataSysUser::SetLoginDayRewardTaken(int32_t day) { viewUser->loginDayRewardStatus = day; }

void DataSysUser::StartCommersial1Edition(int32_t subType) {
    ReseCommersial1TaskStatus();
    viewUser->commersialType1SubType = subType;
}

void DataSysUser::StartCommersial2Edition(int32_t subType, const engine::IntArray& board,
                                          const engine::IntArray& status) {
    DealCommersial2Board(board, status);
    ReseCommersial2TaskStatus();
    viewUser->commersialType2SubType = subType;
}

void DataSysUser::DealCommersial2Board(const engine::IntArray& board, const engine::IntArray& status) {
    viewUser->commersialType2CardBoard = board;
    viewUser->commersialType2CardBoardStatus = status;
}

// An index outside the board is ignored: with 9 cells, 0 to 8 are accepted. Turning a cell twice
// leaves it at 1.
void DataSysUser::TurnCommersial2Cell(int32_t idx) {
    engine::IntArray& status = viewUser->commersialType2CardBoardStatus;
    if (idx >= 0 && static_cast<size_t>(idx) < status.size()) status[static_cast<size_t>(idx)] = 1;
}

bool DataSysUser::OfferDiscount(int32_t id, int64_t tick) {
    PBViewUser& u = *viewUser;
    // Offering the same id again keeps its used flag and its first appearance tick, so a repeated
    // call can't restart the offer.
    if (u.discountChanceId == id) return false;
    u.discountChanceId = id;
    u.discountChanceUsed = false;
    u.discountChanceAppearTick = tick;
    return true;
}

void DataSysUser::SetDiscountChanceUsed(bool used) { viewUser->discountChanceUsed = used; }

void DataSysUser::TakeMoneyAdvert(int64_t tick) {
    PBViewUser& u = *viewUser;
    // The count stops at zero, but the play tick is updated even when none were left.
    u.timesLeftForAdv2Money = std::max(0, u.timesLeftForAdv2Money - 1);
    u.lastRewardAd4MoneyPlayTick = tick;
}

void DataSysUser::RefillAccelerationPower() {
    viewUser->accelerationPowerLeft = static_cast<float>(GameConfig::accelerationPowerMax);
}

// Pays at most once until bTodayFreeManaGot is cleared, and uses the same amount and way as mana
// from an advert.
bool DataSysUser::TakeTodayFreeMana() {
    if (viewUser->bTodayFreeManaGot) return false;
    TryAddMana(GameConfig::manaGotFromAdv, GameConfig::ManaWay::mw_adv);
    viewUser->bTodayFreeManaGot = true;
    return true;
}

void DataSysUser::UseAdvertRecruit(int32_t quality) {
    PBViewUser& u = *viewUser;
    switch (quality) {
        case 0: u.timeslLeftForAdv2Recruit0 -= 1; break;
        case 1: u.timeslLeftForAdv2Recruit1 -= 1; break;
        case 2: u.timeslLeftForAdv2Recruit2 -= 1; break;
        default: break;
    }
}

void DataSysUser::MarkFreeUpgradeUsed() { viewUser->freeUpgradeUsedToday = 1; }

// Adds the count to each of the two book kinds, so 5 gives ten books in all, and the flag keeps a
// second call from paying again.
bool DataSysUser::GiveStarterTrainBooks(int32_t count) {
    if (viewUser->bStarterTrainBooksGiven) return false;
    AddTrainBook(count, 1);
    AddTrainBook(count, 2);
    viewUser->bStarterTrainBooksGiven = true;
    return true;
}

void DataSysUser::UseTrainBookGame(int32_t kind) {
    if (kind != 1 && kind != 2) return;
    PBViewCompany& c = Company();
    const bool first = kind == 1;
    int32_t& times = first ? c.trainBook1GameTimes : c.trainBook2GameTimes;
    int32_t& done = first ? c.trainBook1GamesDone : c.trainBook2GamesDone;
    // Kept from before the decrement so the cooldown starts only on the step from 1 to 0: going
    // from 3 to 2 returns early, and the last game sets the start tick and duration.
    const int32_t before = times;
    times -= 1;
    done += 1;
    if (before != 1) return;
    // Without a clock the start tick becomes 0, while the cooldown length is still set.
    Clock* clock = ModelContext::TimeClock();
    (first ? c.trainBook1GameCoolDownStartTick : c.trainBook2GameCoolDownStartTick) = clock ? clock->Now().Ticks() : 0;
    (first ? c.trainBook1GameCoolDownSeconds : c.trainBook2GameCoolDownSeconds) =
        GameConfig::maxTrainBookGameCoolDownDuration;
}

// These three guides finish together: completing any one marks all three, so none of them is left
// open. Any other id marks just itself.
void DataSysUser::FinishGuide(int32_t gid) {
    if (gid == 53201 || gid == 53202 || gid == 53203)
        for (int32_t id : {53201, 53202, 53203}) viewUser->NBGStatusDic.Set(id, true);
    else viewUser->NBGStatusDic.Set(gid, true);
}

// Returns today's count from before this advert, so the first of the day gives 0.
int32_t DataSysUser::CountRewardedAdvert() {
    const int32_t before = viewUser->advTimesToday;
    viewUser->advTimesToday += 1;
    viewUser->advTimesTotal += 1;
    return before;
}

void DataSysUser::CountInterstitialAdvert() { viewUser->interstitialAdvTimesToday += 1; }

// Post-increment: the caller gets the number of purchases made earlier today, without this one.
int32_t DataSysUser::CountPurchaseToday() { return viewUser->purchaseTimesToday++; }

void DataSysUser::RecordPurchase(const std::string& productId, float price) {
    viewUser->iapTimes += 1;
    viewUser->AddPurchaseItem(productId);
    viewUser->totalIapMoney += price;
}

// The new order is added to the user's list and also returned, so the caller can later pass that
// order to MarkOrderGranted.
std::shared_ptr<PBIAPOrder> DataSysUser::PlaceIAPOrder(const std::string& orderId, const std::string& productId,
                                                       int32_t personId) {
    auto order = PBIAPOrder::New();
    order->orderId = engine::Text(orderId);
    order->productId = engine::Text(productId);
    order->personId = personId;
    viewUser->iapOrders.Add(order);
    return order;
}

void DataSysUser::MarkOrderGranted(PBIAPOrder& order) { order.bGranted = true; }
