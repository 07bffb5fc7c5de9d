/*
 * Creates new player records and keeps their purchase counts, store orders and daily finance
 * records, and upgrades city-investment data of old saves. The purchase methods share one
 * dictionary keyed by product id; the online hooks translate shop items into such ids. The upgrade
 * visits each route of the company and works on three parallel arrays, where one index means the
 * same slot in levels, sub-levels and positions.
 */
#include "model/PBViewUser.h"

#include "model/AppHooks.h"
#include "app/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "model/OnlineHooks.h"
#include "model/RulesHooks.h"

#include <array>

// Makes the collections named here empty instead of null; a record read from a file gets this from
// CheckMemberParameters. myCompany stays null until the caller sets it or runs that repair.
std::shared_ptr<PBViewUser> PBViewUser::New() {
    auto u = std::make_shared<PBViewUser>();
    u->tigerMachineTickets = 1;
    u->lotteryTickets = 1;
    u->NBGStatusDic = decltype(u->NBGStatusDic)::Empty();
    u->achievementDone = engine::List<int32_t>::Empty();
    u->mainTaskRewardGot = engine::List<int32_t>::Empty();
    u->dailyTaskDone = engine::List<int32_t>::Empty();
    u->curDailyTasks = engine::List<int32_t>::Empty();
    u->signinRewardGotStatus = decltype(u->signinRewardGotStatus)::Empty();
    u->purchaseItemBought = decltype(u->purchaseItemBought)::Empty();
    u->dailyInfos = decltype(u->dailyInfos)::Empty();
    u->commersialType1TaskDone = engine::List<int32_t>::Empty();
    u->commersialType2TaskDone = engine::List<int32_t>::Empty();
    u->commersialType2CardBoard = engine::IntArray(kCardBoardSize);
    u->commersialType2CardBoardStatus = engine::IntArray(kCardBoardSize);
    return u;
}

void PBViewUser::AddPurchaseItem(const std::string& id) {
    // Find points into the dictionary, so the increment changes the stored count.
    if (auto* n = purchaseItemBought.Find(engine::Text(id))) {
        ++*n;
        return;
    }
    purchaseItemBought.Set(engine::Text(id), 1);
}

int32_t PBViewUser::GetPurchaseItemBoughtTimes(const std::string& id) const {
    if (auto* n = purchaseItemBought.Find(engine::Text(id))) return *n;
    return 0;
}

std::shared_ptr<PBIAPOrder> PBViewUser::FindIAPOrder(const std::string& orderId) const {
    // Null entries are skipped and the first match wins. The caller shares the stored order, so
    // its changes reach the record.
    for (const auto& o : iapOrders)
        if (o && o->orderId.str() == orderId) return o;
    return nullptr;
}

int32_t PBViewUser::GetPurchaseItemBoughtTimesByName(int32_t itemId) const {
    const auto productId = RulesHooks::Online().ProductIdOfItem(itemId);
    // A known item never bought gives 0, so a nonzero result alone does not prove a purchase.
    if (!productId) return -1;
    return GetPurchaseItemBoughtTimes(*productId);
}

bool PBViewUser::AnyDiamondBought() const {
    // Only the keys matter: AddPurchaseItem creates an entry with count 1, so its presence means a
    // purchase.
    for (const auto& [productId, count] : purchaseItemBought)
        if (RulesHooks::Online().IsDiamondOnlyProduct(productId.str())) return true;
    return false;
}

void PBViewUser::AddDailyInfo(int32_t worldYear, int32_t worldMonth, int32_t worldDay) {
    dailyInfos.Ensure();
    auto info = DailyInfo::New();
    info->year = worldYear;
    info->month = worldMonth;
    info->day = worldDay;
    info->fuelPrice = engine::Random::Shared().Range(8, 12);
    // The newest record takes index 0, so removing index 30 drops the oldest one. The loop also
    // shortens an overlong list from a file.
    dailyInfos.Insert(0, std::move(info));
    while (dailyInfos.Count() > kMaxDailyInfos) dailyInfos.RemoveAt(kMaxDailyInfos);
}

void PBViewUser::AddDailyInfo() {
    auto* clock = RulesHooks::Application().TimeClock();
    if (!clock) {
        AddDailyInfo(0, 0, 0);
        return;
    }
    AddDailyInfo(clock->WorldYear(), clock->WorldMonth(), clock->WorldDay());
}

namespace {

// The three investment items that own board slots: their entry in
// cityUpgradableItems, first slot and first board tile. 13003 owns none.
struct CityItemSlots {
    int entry;
    int firstSlot;
    int firstPos;
};
// Tiles count up from firstPos: 13 to 17, 19 to 23 and 7 to 11, so default tiles never collide.
// Slots run from 0 to 14, which PBRoute::kCityItemSlots must cover.
constexpr std::array<CityItemSlots, 3> kCityItems{{{0, 0, 13}, {1, 5, 19}, {3, 10, 7}}};
constexpr int kSlotsPerItem = 5;

bool HasSlots(const engine::IntArray& a) { return !a.IsNull() && a.Length() >= PBRoute::kCityItemSlots; }

int32_t ItemCount(const engine::List<int32_t>& counts, int entry) {
    return entry < counts.Count() ? counts[static_cast<std::size_t>(entry)] : 0;
}

void SetItemCount(engine::List<int32_t>& counts, int entry, int32_t n) {
    counts.Ensure();
    while (counts.Count() <= entry) counts.Add(0);
    counts[static_cast<std::size_t>(entry)] = n;
}

void PatchRouteCityItems(PBRoute& r) {
    // One missing or short array rebuilds all three, because they are read under a common index.
    if (!HasSlots(r.cityUpgradeableItemLevels) || !HasSlots(r.cityUpgradeableItemSubLevels) ||
        !HasSlots(r.cityUpgradeableItemPos)) {
        r.cityUpgradeableItemLevels = engine::IntArray(PBRoute::kCityItemSlots);
        r.cityUpgradeableItemSubLevels = engine::IntArray(PBRoute::kCityItemSlots);
        r.cityUpgradeableItemPos = engine::IntArray(PBRoute::kCityItemSlots);
        for (const auto& item : kCityItems) {
            int32_t n = ItemCount(r.cityUpgradableItems, item.entry);
            for (int j = 0; j < kSlotsPerItem; ++j) {
                auto s = static_cast<std::size_t>(item.firstSlot + j);
                // A count of 2 for entry 1 gives slots 5 and 6 the levels 1 and 2; a count above 5
                // fills just the five slots.
                if (j < n) {
                    r.cityUpgradeableItemLevels[s] = j + 1;
                    r.cityUpgradeableItemSubLevels[s] = 3;
                }
                r.cityUpgradeableItemPos[s] = item.firstPos + j;
            }
        }
        return;
    }
    auto& lv = r.cityUpgradeableItemLevels;
    auto& sub = r.cityUpgradeableItemSubLevels;
    auto& pos = r.cityUpgradeableItemPos;
    for (const auto& item : kCityItems) {
        for (int j = 0; j < kSlotsPerItem; ++j) {
            auto s = static_cast<std::size_t>(item.firstSlot + j);
            // Sub-level and tile must agree: slot 7 with a sub-level but no tile gets 19 + 2 = 21,
            // and a slot without a sub-level loses its tile.
            if (sub[s] > 0 && pos[s] == 0) pos[s] = item.firstPos + j;
            else if (sub[s] == 0 && pos[s] > 0) pos[s] = 0;
        }
        int32_t n = 0;
        for (int j = 0; j < kSlotsPerItem; ++j)
            if (lv[static_cast<std::size_t>(item.firstSlot + j)] > 0) ++n;
        // Owned slots get distinct levels from n downwards: 1, 0, 1, 2, 0 becomes 3, 0, 2, 1, 0
        // and the count 3. Without an owned slot the stored count stays.
        if (n > 0) {
            int32_t next = n;
            for (int j = 0; j < kSlotsPerItem; ++j) {
                auto s = static_cast<std::size_t>(item.firstSlot + j);
                if (lv[s] > 0) lv[s] = next--;
            }
            SetItemCount(r.cityUpgradableItems, item.entry, n);
        }
        bool clash = false;
        for (int j = 0; j < kSlotsPerItem && !clash; ++j)
            for (int k = j + 1; k < kSlotsPerItem; ++k) {
                int32_t p = pos[static_cast<std::size_t>(item.firstSlot + j)];
                // Position 0 means no tile, so several zeros are no clash.
                if (p > 0 && p == pos[static_cast<std::size_t>(item.firstSlot + k)]) {
                    clash = true;
                    break;
                }
            }
        if (clash)
            for (int j = 0; j < kSlotsPerItem; ++j)
                pos[static_cast<std::size_t>(item.firstSlot + j)] = item.firstPos + j;
    }
}

}  // namespace

void PBViewUser::Patch4V1112(int32_t oldMain, int32_t oldSub, int32_t oldMinor) {
    // 1.0.32 passes, 1.0.33 and 1.1.0 do not. For stamped records in this range
    // CheckMemberParameters leaves null slot arrays alone, so that the rebuild above can still
    // detect them.
    bool old = oldMain < 1 || (oldMain == 1 && oldSub < 0) || (oldMain == 1 && oldSub == 0 && oldMinor <= 32);
    if (!old) return;
    engine::Log::Info("### Patch4V1112");
    if (!myCompany) return;
    for (auto& r : myCompany->allRoutes)
        if (r) PatchRouteCityItems(*r);
}
