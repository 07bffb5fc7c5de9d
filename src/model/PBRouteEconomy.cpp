// Route economy: ticket price, the daily pool, capacity and incomes,
// satisfaction, weather, hotness, fuel and the city investments.
#include "model/PBRoute.h"

#include "design/CityConfig.h"
#include "design/ObjectTypes.h"
#include "design/FoodConfig.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "design/RouteConfig.h"
#include "design/SkillEffectType.h"
#include "engine/core/Random.h"
#include "model/ModelContext.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kBuildingItems[] = {ObjectType::Shopping, ObjectType::Transport, ObjectType::Hotel};
constexpr int32_t kHotnessRouteHotness = 6;  // ObjectEffectType routeHotness
constexpr int32_t kEffectInvestIncome = 10;  // ObjectEffectType investIncome

std::shared_ptr<ObjectLevelConfig> Row(int32_t type, int32_t level) {
    return GameDesignHolder::Current().GetObjectLevelConfig(type, level);
}

int32_t Trunc(float v) { return static_cast<int32_t>(v); }

// The list may be shorter than the range of items, so an index past its end counts as level 0 and
// its loop in BuildingEffectSum does not run.
int32_t CityItemLevel(const PBRoute& r, int32_t i) {
    return static_cast<std::size_t>(i) < r.cityUpgradableItems.size()
        ? r.cityUpgradableItems[static_cast<std::size_t>(i)]
        : 0;
}

// The sum over every placed building of the city items of the effect `effectType` at its sub-level.
int32_t BuildingEffectSum(const PBRoute& r, int32_t effectType) {
    int32_t sum = 0;
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t type = ObjectType::Shopping + i;
        // Every level the item has reached can have a building of its own, so all of them are
        // visited and not just the highest.
        for (int32_t L = 1; L <= CityItemLevel(r, i); ++L) {
            auto row = Row(type, L);
            if (!row) continue;
            const int32_t s = r.GetCityInvestSubLevel(row->objectId, row->level);
            // The building's type joins the item and its level: item 13001 at level 2 gives type
            // 130012, and the sub-level picks the row within that type.
            auto building = Row(row->objectId * 10 + row->level, s);
            // Each effect is cut to a whole number before it is added, so two buildings of 2.5
            // give 4 and not 5.
            if (building && building->effectType == effectType) sum += Trunc(building->effectParam);
        }
    }
    return sum;
}

// An index outside the array reads as 0, so the slot loops also work on a short or empty array.
int32_t Slot(const engine::IntArray& a, int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : 0;
}

}  // namespace

int32_t PBRoute::TicketPriceWithoutAddon() const {
    auto cfg = Cfg();
    return cfg ? cfg->baseTicketPrice : 0;
}

// Each upgrade's addon is truncated by itself, and a level without a row adds nothing.
int32_t PBRoute::TicketAddon() const {
    int32_t sum = 0;
    if (auto r = Row(ObjectType::Aeroplane, airplaneLevel)) sum += Trunc(r->effectParam2);
    if (auto r = Row(ObjectType::Seats, seatLeve)) sum += Trunc(r->effectParam2);
    if (auto r = Row(ObjectType::Entertainment, entertainmentLevel)) sum += Trunc(r->effectParam2);
    return sum;
}

// The early return avoids a division by zero on a route without reviews.
float PBRoute::GoodReviewRate() const {
    if (totalReviewCount <= 0) return 0.0f;
    return static_cast<float>(goodReviewCount) / static_cast<float>(totalReviewCount);
}

// Rewards a route rated better than the company as a whole, once the company's own rate is at
// least 0.5. A route at 0.75 in a company at 0.5 adds 25, and a fraction of a point rounds up.
int32_t PBRoute::TicketAddonExtra() const {
    auto user = UserLookup::Current();
    if (!user) return 0;
    const float c = user->Company().GoodReviewRate();
    const float r = GoodReviewRate();
    if (c >= 0.5f && c < r) return static_cast<int32_t>(std::ceil((r - c) * 100.0f));
    return 0;
}

namespace {
// The factor k scales only the base price with the upgrade addons; the company's and the review
// addons join unscaled, and the sum is floored once. A base of 101 with k 1.5 and addons of 10 and
// 5 makes 166.5, so 166. Without a user the base is returned and k plays no part.
int32_t PriceWith(const PBRoute& route, float k) {
    auto user = UserLookup::Current();
    const int32_t base = route.TicketPriceWithoutAddon() + route.TicketAddon();
    if (!user) return base;
    const float v = k * static_cast<float>(base) + static_cast<float>(user->Company().TicketAddByRate()) +
        static_cast<float>(route.TicketAddonExtra());
    return static_cast<int32_t>(std::floor(v));
}
}  // namespace

int32_t PBRoute::TicketPrice() const {
    auto user = UserLookup::Current();
    const float k = user && user->IsRaisingPrice() ? 1.0f + GameConfig::priceRaiseCoef : 1.0f;
    return PriceWith(*this, k);
}

int32_t PBRoute::TicketPriceWithoutRaiseByAd() const { return PriceWith(*this, 1.0f); }

// The route row's starting count plus the routeHotness effects of the city buildings, before any
// hotness phase.
int32_t PBRoute::GetPassengerCountPerDay() const {
    auto cfg = Cfg();
    if (!cfg) return 0;
    return cfg->initialPassengerCount + BuildingEffectSum(*this, kHotnessRouteHotness);
}

// The result is a signed number of passengers to add to the daily count, not a factor.
int32_t PBRoute::PassengerCountCoefAffectedByHotness() const {
    if (hotnessStatus == 2) return hotnessCount;
    if (hotnessStatus == 1) return -hotnessCount;
    return 0;
}

int32_t PBRoute::GetRealPassengerCountPerDay() const {
    return GetPassengerCountPerDay() + PassengerCountCoefAffectedByHotness();
}

// Only activated flights count, so switching a flight off also takes its tickets out of the income
// estimates.
int32_t PBRoute::GetPassengersAlreadySoldTicketToday() const {
    int32_t n = 0;
    for (const auto& f : flights)
        if (f && f->bActivated) n += f->estimatedSeatSold;
    return n;
}

int32_t PBRoute::GetPassengersAlreadyOnBoardToday() const {
    int32_t n = 0;
    for (const auto& f : flights)
        if (f && f->bActivated) n += f->passengerOnBoard;
    return n;
}

// Each call removes its tickets from the shared pool, so asking twice for one flight sells twice.
// With 50 left and 180 seats it sells 50 and leaves 0. A negative maxSeat counts as 0, which keeps
// the pool from growing.
int32_t PBRoute::GetPassengers4FlightToday(int32_t flightIdx, int32_t maxSeat) {
    if (todayPassengerCountLeft <= 0 || ActivatedFlightCount() <= 0) return 0;
    const int32_t sold = std::min(todayPassengerCountLeft, std::max(maxSeat, 0));
    todayPassengerCountLeft -= sold;
    return sold;
}

int32_t PBRoute::FlightMaxSeat() const {
    auto row = Row(ObjectType::Aeroplane, airplaneLevel);
    return row ? Trunc(row->effectParam) : 0;
}

int32_t PBRoute::FlightCapacity() const { return FlightMaxSeat() * ActivatedFlightCount(); }

// Sold tickets have already left the pool, so they are added back to get the day's demand, which
// capacity then limits. With 300 seats, 200 left and 150 sold, 300 tickets count.
int32_t PBRoute::EstimateIncome() const {
    return std::min(FlightCapacity(), todayPassengerCountLeft + GetPassengersAlreadySoldTicketToday()) * TicketPrice();
}

int32_t PBRoute::EstimateIncomeWithoutAddon() const {
    return std::min(FlightCapacity(), todayPassengerCountLeft + GetPassengersAlreadySoldTicketToday()) *
        TicketPriceWithoutAddon();
}

// Works from the full daily count and the unraised price, so today's sales, a hotness phase and
// the price raise do not affect it.
int32_t PBRoute::EstimatedIncome4Offline() const {
    return std::min(FlightCapacity(), GetPassengerCountPerDay()) * TicketPriceWithoutRaiseByAd();
}

// The hostress on duty can add a bonus for this particular food. An unknown food gives 0 before
// her skill is asked.
int32_t PBRoute::SatisficationFromFoods(int32_t foodId) const {
    auto food = GameDesignHolder::Current().GetFoodById(foodId);
    if (!food) return 0;
    int32_t v = food->effect;
    if (auto h = CurrentHostress()) v += Trunc(h->GetFoodEffectFromSkill(foodId));
    return v;
}

// The same food in two slots counts twice.
int32_t PBRoute::SatisficationFromFoods() const {
    int32_t sum = 0;
    for (int32_t f : foodIds)
        if (f != 0) sum += SatisficationFromFoods(f);
    return sum;
}

// A missing row, hostress or user leaves out its own share and the rest still adds up.
int32_t PBRoute::Satisfication() const {
    int32_t v = 0;
    if (auto r = Row(ObjectType::Seats, seatLeve)) v += Trunc(r->effectParam);
    v += SatisficationFromFoods();
    if (auto h = CurrentHostress()) v += h->Charm();
    if (auto r = Row(ObjectType::Entertainment, entertainmentLevel)) v += Trunc(r->effectParam);
    if (auto user = UserLookup::Current()) v += user->Company().GetSatisficationFromContainerObject();
    return v;
}

void PBRoute::CalcuateWeather() {
    auto user = UserLookup::Current();
    int32_t season = 0;
    if (user && user->viewUser && !user->viewUser->dailyInfos.empty() && user->viewUser->dailyInfos[0]) {
        // Dividing the month by 3 gives the season index, held at 3 from month 9 on: month 4 gives
        // 1 and month 7 gives 2. Without a first daily info the season stays 0.
        const int32_t s = user->viewUser->dailyInfos[0]->month / 3 + 1;
        season = s < 4 ? s - 1 : 3;
    }
    const auto& holder = GameDesignHolder::Current();
    auto city = CityCfg();
    const std::vector<int32_t>* table = nullptr;
    if (city) {
        const auto idx = static_cast<std::size_t>(std::clamp(season, 0, 3));
        // A location type other than these three leaves the table null, and the weather is then
        // sun.
        if (city->locationType == 3) table = &holder.seasonWeathers4Frigid[idx];
        else if (city->locationType == 2) table = &holder.seasonWeathers4Tropic[idx];
        else if (city->locationType == 1) table = &holder.seasonWeathers4Temperate[idx];
    }
    int32_t w = 1;  // sun
    if (table && !table->empty())
        w = (*table)[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int32_t>(table->size())))];
    // Young companies are spared the worst weather.
    if (user && user->Company().Level() <= 4 && (w == 14 || w == 26 || w == 37 || w == 47)) w = 12;
    cityWeather = w;
}

// Both kinds of phase share the promotion's length and strength, so only the status tells them
// apart. A new start overwrites a running phase.
bool PBRoute::StartHotness(int32_t newStatus) {
    hotnessStatus = newStatus;
    hotnessStartDay = ModelContext::WorldDay();
    hotnessDuration = GameConfig::promotionHotnessDuration;
    hotnessCount = GameConfig::promotionHotnessCount;
    return true;
}

namespace {
// Days since the start across the world calendar's 30-day months.
int32_t HotnessElapsed(int32_t startDay) { return ((ModelContext::WorldDay() - startDay) % 30 + 30) % 30; }
}  // namespace

// The phase ends only when the elapsed days equal the duration exactly, so this has to run on each
// world day. Elapsed days wrap within 0 to 29: from day 25 to day 5 the difference of -20 becomes
// 10. A duration of 30 or more would therefore never be reached.
void PBRoute::UpdateHotness() {
    if (hotnessStatus != 0 && HotnessElapsed(hotnessStartDay) == hotnessDuration) hotnessStatus = 0;
}

int32_t PBRoute::HotnessLeftDays() const {
    return hotnessStatus != 0 ? hotnessDuration - HotnessElapsed(hotnessStartDay) : 0;
}

// The pilot's skill is a percentage off, and the result is cut to a whole number: 130 with a skill
// of 25 gives 97.5, so 97.
int32_t PBRoute::FuelCostPerFlight() const {
    auto row = Row(ObjectType::Aeroplane, airplaneLevel);
    if (!row) return 0;
    if (auto p = CurrentPilot())
        return static_cast<int32_t>((1.0f - p->GetSkillEffectValue(SkillEffectType::fuelCost) / 100.0f) *
                                    static_cast<float>(row->effectParam3));
    return row->effectParam3;
}

// Counting stops at the first threshold above exploration, so the thresholds must be in rising
// order. With 10, 20 and 40, an exploration of 20 gives level 2.
int32_t PBRoute::GetCitySpotLevel() const {
    auto cfg = Cfg();
    if (!cfg) return 0;
    int32_t n = 0;
    for (int32_t t : cfg->threshold) {
        if (t > exploration) break;
        ++n;
    }
    return n;
}

int32_t PBRoute::GetCityInvestStartIdx(int32_t itemType) {
    switch (itemType) {
        case ObjectType::Shopping: return 0;
        case ObjectType::Transport: return 5;
        case ObjectType::Hotel: return 10;
        default: return 0;
    }
}

int32_t PBRoute::GetCityInvestStartTile(int32_t itemType) {
    switch (itemType) {
        case ObjectType::Shopping: return 13;
        case ObjectType::Transport: return 19;
        case ObjectType::Hotel: return 7;
        default: return 0;
    }
}

// The type is tested first because the start lookups answer 0 for an unknown one. Transport begins
// at tile 19 and slot 5, so tile 21 is slot 7 and tile 24 is already outside.
int32_t PBRoute::CityInvestSlotOfTile(int32_t itemType, int32_t tilePos) {
    if (itemType != ObjectType::Shopping && itemType != ObjectType::Transport && itemType != ObjectType::Hotel)
        return -1;
    const int32_t k = tilePos - GetCityInvestStartTile(itemType);
    if (k < 0 || k >= 5) return -1;
    return GetCityInvestStartIdx(itemType) + k;
}

// The search stays within the item's five slots because the other items use the same level
// numbers. 0 means no slot holds that level.
int32_t PBRoute::GetCityInvestSubLevel(int32_t itemType, int32_t itemLevel) const {
    const int32_t start = GetCityInvestStartIdx(itemType);
    for (int32_t i = start; i < start + 5; ++i)
        if (Slot(cityUpgradeableItemLevels, i) == itemLevel) return Slot(cityUpgradeableItemSubLevels, i);
    return 0;
}

// A level that is not placed gives the item's first tile, so the result alone does not show that a
// building stands there.
int32_t PBRoute::GetCityInvestTile(int32_t itemType, int32_t itemLevel) const {
    const int32_t start = GetCityInvestStartIdx(itemType);
    for (int32_t i = start; i < start + 5; ++i)
        if (Slot(cityUpgradeableItemLevels, i) == itemLevel) return Slot(cityUpgradeableItemPos, i);
    return GetCityInvestStartTile(itemType);
}

// Both outputs are written in either case, as 0 when no slot has this tile.
bool PBRoute::GetCityInvestInfoByTilePos(int32_t pos, int32_t& outLevel, int32_t& outSubLevel) const {
    for (int32_t i = 0; i < kCityItemSlots; ++i) {
        if (Slot(cityUpgradeableItemPos, i) == pos) {
            outLevel = Slot(cityUpgradeableItemLevels, i);
            outSubLevel = Slot(cityUpgradeableItemSubLevels, i);
            return true;
        }
    }
    outLevel = 0;
    outSubLevel = 0;
    return false;
}

// Three items with five levels each are summed, and a sum of 45 is 100 percent. Multiplying before
// dividing keeps the fraction: a sum of 9 gives 900 / 45 = 20.
int32_t PBRoute::GetCityInvestPercent() const {
    int32_t s = 0;
    for (int32_t type : kBuildingItems)
        for (int32_t L = 1; L <= 5; ++L) s += GetCityInvestSubLevel(type, L);
    return s * 100 / 45;
}

int32_t PBRoute::GetInvestIncomePerHour() const { return BuildingEffectSum(*this, kEffectInvestIncome); }

// Today's pool gets only the gain over the level before: an effect rising from 100 to 130 adds 30
// passengers. Below level 2 there is no earlier amount to subtract, so the whole effect is added.
void PBRoute::OnInvestmentItemUpgraded(int32_t itemType, int32_t itemLevel) {
    auto row = Row(itemType, itemLevel);
    if (!row) return;
    if (itemLevel < 2) {
        todayPassengerCountLeft += Trunc(row->effectParam);
        return;
    }
    auto prev = Row(itemType, itemLevel - 1);
    if (!prev) return;
    todayPassengerCountLeft += Trunc(row->effectParam - prev->effectParam);
}

// Routes are compared by address, so a copy is not found. A route missing from the list gives 0,
// the same as the first one.
int32_t PBRoute::RouteIdx() const {
    auto user = UserLookup::Current();
    if (!user) return 0;
    const auto& routes = user->Company().allRoutes;
    for (std::size_t i = 0; i < routes.size(); ++i)
        if (routes[i].get() == this) return static_cast<int32_t>(i);
    return 0;
}

// Integer division drops the remainder: levels 3, 4 and 4 average to 3.
int32_t PBRoute::GetRouteCfgAverageLevel() const { return (airplaneLevel + seatLeve + entertainmentLevel) / 3; }
