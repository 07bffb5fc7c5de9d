// Tickets, cards, train books, stamina drinks, remote dice and energy. None of
// these saves: their callers do.
#include "model/DataSysUser.h"

#include "design/GameConfig.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "model/ChangeNotices.h"
#include "model/OnlineHooks.h"

#include <algorithm>
#include <cmath>

namespace {
// Keeps the counts of small consumables on the user and the company, each change being a bounded
// or plain add on one field. Gains of books and drinks stop at a cap, while several costs stop at
// zero. The check methods answer whether a cost can be met, and those that refuse also tell the
// player, so a caller checks first and spends afterwards. Energy differs in that CostEnergy checks
// and spends in one call.
constexpr int32_t kMaxBooks = 999;
constexpr int32_t kMaxDrinks = 999;
// The unlock-notice kind of a save-time card.
constexpr int32_t kUnlockTypeSaveTimeCard = 10;

// Points into the company record so callers can change the count in place. Kinds other than 1 and
// 2 give null, which each caller has to handle.
int32_t* Books(PBViewCompany& c, int32_t bookType) {
    if (bookType == 1) return &c.trainBook1Count;
    if (bookType == 2) return &c.trainBook2Count;
    return nullptr;
}
}  // namespace

void DataSysUser::AddSkipAdTicket(int32_t count) { viewUser->skipAdTicket += count; }
bool DataSysUser::CheckEnoughSkipAdTicket() const { return viewUser->skipAdTicket > 0; }
void DataSysUser::UseSkipAdTicket() { viewUser->skipAdTicket -= 1; }

// The sum is made in 64 bits before the cap, so it cannot wrap: 998 books plus 5 gives 999. An
// unknown kind is ignored.
void DataSysUser::AddTrainBook(int32_t delta, int32_t bookType) {
    if (int32_t* n = Books(Company(), bookType))
        *n = static_cast<int32_t>(std::min<int64_t>(int64_t{*n} + delta, kMaxBooks));
}

// There is no floor here, so the caller must have passed CheckEnoughTrainBook first or the count
// goes below zero.
void DataSysUser::CostTrainBook(int32_t cost, int32_t bookType) {
    if (int32_t* n = Books(Company(), bookType)) *n -= cost;
}

bool DataSysUser::CheckEnoughTrainBook(int32_t cost, int32_t bookType) {
    if (cost == 0) return true;
    int32_t* n = Books(Company(), bookType);
    // An unknown kind counts as affordable, matching CostTrainBook, which then takes nothing.
    if (!n || *n >= cost) return true;
    if (IAPEnabled()) {
        int32_t shortfall = cost - *n;
        notEnoughCoin_coin = shortfall;
        // Cleared first so that a missing price does not leave the figure of an earlier shortage
        // behind.
        notEnoughCoin_mana = 0;
        const auto price = RulesHooks::Online().ItemCostDiamond(bookType);
        // Prices the shortfall pro rata and rounds up: 3 books short at 5 diamonds per 2 books is
        // 7.5, so 8. The count test also keeps the division away from zero.
        if (price && price->count > 0)
            notEnoughCoin_mana = static_cast<int32_t>(std::ceil(
                static_cast<float>(shortfall) / static_cast<float>(price->count) * static_cast<float>(price->price)));
    }
    RulesHooks::Dialogs().ShowToast(MutiText("notEnoughTrainBook"));
    PlaySound("snd_error");
    return false;
}

int32_t DataSysUser::GetMaxTrainBookMoreTimes() const {
    return GameConfig::maxTrainBookGameMoreTimes + (viewUser->VipLevel > 0 ? 3 : 0);
}

void DataSysUser::AddSteminaDrink(int32_t delta) {
    viewUser->recoverSteminaDrink =
        static_cast<int32_t>(std::min<int64_t>(int64_t{viewUser->recoverSteminaDrink} + delta, kMaxDrinks));
}

void DataSysUser::CostSteminaDrink(int32_t delta) {
    viewUser->recoverSteminaDrink =
        static_cast<int32_t>(std::max<int64_t>(int64_t{viewUser->recoverSteminaDrink} - delta, 0));
}

void DataSysUser::GetSaveTimeCard() {
    viewUser->saveTimeCard += 1;
    ChangeNotices::Post(Change::SaveTimeCard, kUnlockTypeSaveTimeCard, 1);
}

void DataSysUser::UseSaveTimeCard() { viewUser->saveTimeCard = std::max(viewUser->saveTimeCard - 1, 0); }

void DataSysUser::ChangeRemoteDice(int32_t delta) {
    auto& c = Company();
    c.remoteDice = static_cast<int32_t>(std::max<int64_t>(int64_t{c.remoteDice} + delta, 0));
}

bool DataSysUser::IsAnyStemina() const { return viewUser->myCompany->energy > 0; }

int32_t DataSysUser::GetMaxEnergy() const {
    // A VIP gets double the base and no additional energy: with a base of 50 and 20 additional,
    // the cap is 100 for a VIP and 70 otherwise.
    if (viewUser->VipLevel > 0) return 2 * GameConfig::maxEnergy;
    return GameConfig::maxEnergy + viewUser->myCompany->additionalMaxEnergy;
}

bool DataSysUser::IsEnergyFull() const { return viewUser->myCompany->energy >= GetMaxEnergy(); }

void DataSysUser::RecoveryFullEnergy() { Company().energy = GetMaxEnergy(); }

void DataSysUser::IncreaseEnergy(int32_t delta, bool bLimitMax) {
    auto& c = Company();
    c.energy += delta;
    // Without the limit a gain may push the stock above the cap; with it, a stock already above is
    // brought down too.
    if (bLimitMax && c.energy > GetMaxEnergy()) c.energy = GetMaxEnergy();
    ChangeNotices::Post(Change::Energy);
}

// Returns false and leaves the stock alone when it is short. The recovery clock is stamped before
// the subtraction because the test needs the stock as it was: at 50 of 50, spending 1 starts the
// clock, and the next spend at 49 lets it run on.
bool DataSysUser::CostEnergy(int32_t cost) {
    auto& c = Company();
    if (c.energy - cost < 0) {
        RulesHooks::Dialogs().ShowToast(MutiText("sys_hint_notEnoughtEnergy"));
        return false;
    }
    // Recovery starts with the first die spent from a full stock (or one above the cap).
    if (c.energy >= GetMaxEnergy()) c.energyRecoverStartTick = NowTicks();
    c.energy -= cost;
    viewUser->diceUsedToday += cost;
    return true;
}

int32_t DataSysUser::GetManaBoxCurrentReward() const {
    // Grows by 120 per level from 600 at level 3: level 5 gives 840, and level 8 reaches the 1200
    // cap.
    float v = 600.0f + static_cast<float>(GetPlayerLevel4FunctionalityOpen() - 3) / 5.0f * 600.0f;
    return std::min(static_cast<int32_t>(v), 1200);
}

int32_t DataSysUser::LowStorageFoodTypeCount() const { return viewUser->myCompany->foodLowStorage; }
void DataSysUser::SetLowStorageFoodTypeCount(int32_t count) { Company().foodLowStorage = count; }
