// Route economy of the player data service: the ticket-price raise, the
// promotion, route item and city-investment upgrades, investment income and
// route lookups.
#include "model/DataSysUser.h"

#include "design/GameConfig.h"
#include "design/ObjectTypes.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "design/RouteConfig.h"
#include "engine/core/Log.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "model/ChangeNotices.h"
#include "model/ModelContext.h"
#include "save/SaveLoadMgr.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kTicks = 10000000;  // date-time ticks per second

// Read at each check and not stored with the raise, so a VIP level gained while a raise runs
// changes its length at once.
int32_t RaiseLength(const PBViewUser& u) {
    return u.VipLevel > 0 ? GameConfig::priceRaiseTotalSecondsVIP : GameConfig::priceRaiseTotalSeconds;
}

// Returns the field itself so that the caller can write the new level. For city items the list is
// first padded with zeros up to the item's index; the pointer must not be kept across a later
// growth of that list. Null means the type has no level on a route.
int32_t* ItemLevel(PBRoute& r, int32_t type) {
    switch (type) {
        case ObjectType::Aeroplane: return &r.airplaneLevel;
        case ObjectType::Seats: return &r.seatLeve;
        case ObjectType::Entertainment: return &r.entertainmentLevel;
        default: break;
    }
    if (type >= ObjectType::Shopping && type <= ObjectType::Hotel) {
        const auto i = static_cast<std::size_t>(type - ObjectType::Shopping);
        while (r.cityUpgradableItems.size() <= i) r.cityUpgradableItems.Add(0);
        return &r.cityUpgradableItems[i];
    }
    return nullptr;
}

// The read-only counterpart of ItemLevel: it does not pad the list, and an item with no entry yet
// counts as level 0.
int32_t CurrentItemLevel(const PBRoute& r, int32_t type) {
    switch (type) {
        case ObjectType::Aeroplane: return r.airplaneLevel;
        case ObjectType::Seats: return r.seatLeve;
        case ObjectType::Entertainment: return r.entertainmentLevel;
        default: break;
    }
    if (type >= ObjectType::Shopping) {
        const auto i = static_cast<std::size_t>(type - ObjectType::Shopping);
        return i < r.cityUpgradableItems.size() ? r.cityUpgradableItems[i] : 0;
    }
    return 0;
}

// The city-investment price factor: 1.1 to the power of the route's index.
float CityFactor(const PBRoute& r) { return std::pow(GameConfig::coefIncrease, static_cast<float>(r.RouteIdx())); }

// Brings the three parallel arrays to the full slot count and keeps their existing values. Call it
// before indexing them by slot, since a route may hold shorter ones.
void EnsureCitySlots(PBRoute& r) {
    for (auto* a : {&r.cityUpgradeableItemLevels, &r.cityUpgradeableItemSubLevels, &r.cityUpgradeableItemPos})
        if (a->size() < static_cast<std::size_t>(PBRoute::kCityItemSlots)) {
            engine::IntArray grown(PBRoute::kCityItemSlots);
            for (std::size_t i = 0; i < a->size(); ++i) grown[i] = (*a)[i];
            *a = grown;
        }
}

}  // namespace

void DataSysUser::StartRaisePrice() {
    auto& c = Company();
    // Set before the message is built, because GetRaisingPriceLeftTime works from this tick.
    c.raisePriceStartTick = NowTicks();
    viewUser->timesLeftForAdv2RaisePrice = std::max(0, viewUser->timesLeftForAdv2RaisePrice - 1);
    RulesHooks::Dialogs().ShowNPCDialog(
        ModelContext::Format(MutiText("raisingPrice"), {std::to_string(GetRaisingPriceLeftTime())}), 0, nullptr);
}

// Gives 0 when no raise is running. With a length of 600 seconds and 250 elapsed it gives 350; it
// goes below zero if the raise has overrun and OnRaisingPriceCompleted has not yet cleared the
// tick.
int32_t DataSysUser::GetRaisingPriceLeftTime() const {
    const int64_t start = Company().raisePriceStartTick;
    if (start <= 0) return 0;
    return RaiseLength(*viewUser) - static_cast<int32_t>((NowTicks() - start) / kTicks);
}

bool DataSysUser::CheckRaisingPriceCompleted() {
    const int64_t start = Company().raisePriceStartTick;
    if (start < 0) return false;
    return (NowTicks() - start) / kTicks >= RaiseLength(*viewUser);
}

void DataSysUser::OnRaisingPriceCompleted() {
    // -1 marks that no raise is running, and CheckRaisingPriceCompleted then answers false, so one
    // raise is not completed twice.
    Company().raisePriceStartTick = -1;
    ChangeNotices::Post(Change::PriceRaiseDone);
}

void DataSysUser::StartPromotionByAdv() {
    // Routes in status 0 or 2 are started with 2, so one already in status 2 is started again;
    // routes in another status are left as they are.
    for (const auto& r : Company().allRoutes)
        if (r && (r->hotnessStatus == 0 || r->hotnessStatus == 2)) r->StartHotness(2);
    RulesHooks::Dialogs().ShowNPCDialog(MutiText("promotionStarted"), 0, nullptr);
    SaveLoadMgr::SaveUserData(0);
}

bool DataSysUser::CanUpradeRouteChildItem(const PBRoute& route, int32_t type) {
    const int32_t level = CurrentItemLevel(route, type);
    // No row for the next level means the item is already at its highest.
    auto row = GameDesignHolder::Current().GetObjectLevelConfig(type, level + 1);
    if (!row) return false;
    if (type >= ObjectType::Shopping) {
        // City items are limited by the route's city spot level and the others by the company
        // level. With a spot level of 2, an item at level 2 may still rise to 3, but one at 3 may
        // not.
        const int32_t spot = route.GetCitySpotLevel();
        if (spot < level) {
            RulesHooks::Dialogs().ShowToast(ModelContext::Format(MutiText("needLevel"), {std::to_string(spot)}));
            return false;
        }
        return true;
    }
    return static_cast<int32_t>(row->requiredMainLv) <= Company().Level();
}

// Looks up the rows and tests level, tile and money before any level is raised, so a refused
// upgrade costs nothing. With bCheckMoney false the upgrade is free: money is neither tested nor
// taken. tilePos matters for city items only.
bool DataSysUser::UpgradeRouteChildItem(PBRoute& route, int32_t type, int32_t tilePos, bool bCheckMoney) {
    const auto& holder = GameDesignHolder::Current();
    const bool city = type >= ObjectType::Shopping;
    int32_t* levelField = ItemLevel(route, type);
    if (!levelField) return false;
    const int32_t L = *levelField + 1;
    auto row = holder.GetObjectLevelConfig(type, L);
    if (!row) return false;
    if (!city) {
        const int32_t required = static_cast<int32_t>(row->requiredMainLv);
        if (required > Company().Level()) {
            RulesHooks::Dialogs().ShowToast(ModelContext::Format(
                MutiText("needLevel"), {std::to_string(required), std::to_string(Company().Level())}));
            return false;
        }
    }
    int32_t cost = 0;
    int32_t slot = -1;
    if (city) {
        // A building stands on one of the item's own tiles; the board offers no other.
        slot = PBRoute::CityInvestSlotOfTile(type, tilePos);
        // A building's design type is the item type followed by its level as the last digit, so
        // type 7 at level 2 would read 72. Row 0 holds the price of putting it up.
        auto building = holder.GetObjectLevelConfig(type * 10 + L, 0);
        if (slot < 0 || !building) return false;
        // The fraction is dropped after scaling: a base price of 1005 on the route with index 1
        // gives 1105.5 and costs 1105.
        cost = static_cast<int32_t>(std::floor(CityFactor(route) * static_cast<float>(building->costMoney)));
    } else {
        cost = row->costMoney;
    }
    if (bCheckMoney && !CheckEnoughMoney(cost)) return false;
    *levelField = L;
    if (city) {
        route.OnInvestmentItemUpgraded(type, L);
        // Must come before the three writes below, which index by slot.
        EnsureCitySlots(route);
        const auto s = static_cast<std::size_t>(slot);
        route.cityUpgradeableItemLevels[s] = L;
        route.cityUpgradeableItemSubLevels[s] = 1;
        route.cityUpgradeableItemPos[s] = tilePos;
        // Runs after the slot is filled, so the new building is part of the total.
        CalculateInvestIncome();
    }
    if (bCheckMoney) {
        TryUseMoney(cost, city ? GameConfig::CoinCostWay::ccw_invest : GameConfig::CoinCostWay::ccw_routeUpgade, false);
        RefreshResBar();
    }
    PlaySound("snd_hint");
    CheckAnyCurrentTaskNewlyDone();
    return true;
}

bool DataSysUser::UpgradeCityInvestItem(PBRoute& route, int32_t type, int32_t level, int32_t subLevel,
                                        int32_t tilePos) {
    if (subLevel >= 3) {
        RulesHooks::Dialogs().ShowToast(MutiText("getHighestLevel"));
        return false;
    }
    // subLevel is the level the building has now, and its row prices the step to the next. A new
    // building starts at 1, so rows 1 and 2 pay for the steps to 2 and 3, where it ends.
    auto building = GameDesignHolder::Current().GetObjectLevelConfig(type * 10 + level, subLevel);
    if (!building) return false;
    // Only a building that stands on that tile, built as that level, is raised.
    const int32_t slot = PBRoute::CityInvestSlotOfTile(type, tilePos);
    EnsureCitySlots(route);
    // The slot is tested first, so a negative one is never used as an index.
    if (slot < 0 || route.cityUpgradeableItemPos[static_cast<std::size_t>(slot)] != tilePos ||
        route.cityUpgradeableItemLevels[static_cast<std::size_t>(slot)] != level) {
        engine::Log::Error("UpgradeCityInvestItem: no building of {} level {} on tile {}", type, level, tilePos);
        return false;
    }
    const int32_t cost = static_cast<int32_t>(std::floor(CityFactor(route) * static_cast<float>(building->costMoney)));
    if (!CheckEnoughMoney(cost)) return false;
    // The item's own level does not change here; only the building's sub-level rises.
    route.OnInvestmentItemUpgraded(type, CurrentItemLevel(route, type));
    route.cityUpgradeableItemSubLevels[static_cast<std::size_t>(slot)] = subLevel + 1;
    CalculateInvestIncome();
    TryUseMoney(cost, GameConfig::CoinCostWay::ccw_invest, false);
    RefreshResBar();
    PlaySound("snd_hint");
    return true;
}

// Rebuilds the stored total from all routes instead of adding a difference. Call it after each
// change to a building, as both upgrade methods do.
void DataSysUser::CalculateInvestIncome() {
    int32_t sum = 0;
    for (const auto& r : Company().allRoutes)
        if (r) sum += r->GetInvestIncomePerHour();
    totalInvestIncomePerHour = sum;
}

// Returns the first route that ends in the city, skipping routes without a design row, or null if
// none does.
std::shared_ptr<PBRoute> DataSysUser::GetRouteByCity(int32_t cityId) const {
    for (const auto& r : Company().allRoutes) {
        auto cfg = r ? r->Cfg() : nullptr;
        if (cfg && cfg->endCity == cityId) return r;
    }
    return nullptr;
}

std::shared_ptr<RouteConfig> DataSysUser::GetNextRouteConfig() const {
    // The number of routes owned serves as the index of the next one: with 3 routes it asks for
    // index 3.
    return GameDesignHolder::Current().GetRouteConfigByIdx(Company().allRoutes.Count());
}
