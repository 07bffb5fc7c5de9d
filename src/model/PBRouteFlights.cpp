// A route's flights, its crew on duty, its safety, its day change and the
// aeroplane repair.
#include "model/PBRoute.h"

#include "design/CityConfig.h"
#include "design/ObjectTypes.h"
#include "design/CityWeather.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "design/RouteConfig.h"
#include "model/ModelContext.h"
#include "model/PBViewCompany.h"
#include "model/SceneHooks.h"
#include "model/RulesHooks.h"
#include "model/UserLookup.h"

#include <algorithm>

std::shared_ptr<RouteConfig> PBRoute::Cfg() const { return GameDesignHolder::Current().GetRouteConfig(type); }

// Goes through the route row to reach the destination city, so it is null when the route type has
// no row.
std::shared_ptr<CityConfig> PBRoute::CityCfg() const {
    auto cfg = Cfg();
    return cfg ? GameDesignHolder::Current().GetCityById(cfg->endCity) : nullptr;
}

std::string PBRoute::Name() const {
    auto cfg = Cfg();
    return cfg ? cfg->Name() : std::string();
}

int32_t PBRoute::ActivatedFlightCount() const {
    int32_t n = 0;
    for (const auto& f : flights)
        if (f && f->bActivated) ++n;
    return n;
}

// Takes the first match in list order, so if two activated flights are boarding, the later one is
// not reported. Callers must handle null when none is boarding.
std::shared_ptr<PBFlight> PBRoute::GetCurrentFlight() const {
    for (const auto& f : flights)
        if (f && f->bActivated && f->status == PBFlight::FlightStatus::boarding) return f;
    return nullptr;
}

// The number of existing entries, activated or not, is the index of the next flight. With two
// flights the hour comes from entry 2; -1 means there is no row or no hour left for another
// flight.
int32_t PBRoute::GetNewFlightDefaultTakeOffHour() const {
    auto cfg = Cfg();
    const auto n = static_cast<std::size_t>(flights.size());
    if (!cfg || n >= cfg->flightTakeOffHour.size()) return -1;
    return cfg->flightTakeOffHour[n];
}

int32_t PBRoute::GetTotalTakeOffCount() const {
    int32_t n = 0;
    for (const auto& f : flights)
        if (f) n += f->totalTakeOffCount;
    return n;
}

int32_t PBRoute::GetTotalPassengerCount() const {
    int32_t n = 0;
    for (const auto& f : flights)
        if (f) n += f->totalPassengerCount;
    return n;
}

// Meals have no stored level: GetFoodConfigLevel draws at random, so two calls for meals can
// differ. Subjects without a case, such as the pilot, give 0.
int32_t PBRoute::GetConfigLevel(int32_t objectId) const {
    switch (objectId) {
        case ObjectType::Aeroplane: return airplaneLevel;
        case ObjectType::Seats: return seatLeve;
        case ObjectType::InFlightMeal: return GetFoodConfigLevel();
        case ObjectType::Entertainment: return entertainmentLevel;
        default: return 0;
    }
}

bool PBRoute::IsCrewCapable() const {
    auto p = CurrentPilot();
    auto h = CurrentHostress();
    return p && h && p->curMood >= 2 && h->curMood >= 2;
}

// Without a pilot the result is 0. A pilot safety of 20 against a danger of 35 gives 85; against a
// danger of 10 the sum is 110 and is capped at 100.
int32_t PBRoute::Safety() const {
    auto p = CurrentPilot();
    if (!p) return 0;
    return std::min(100, 100 + p->Safety() - Danger());
}

int32_t PBRoute::Danger() const {
    auto cfg = Cfg();
    return (cfg ? cfg->difficulty : 0) + CityWeather::WeatherDanger(cityWeather) + AirplaneDanger();
}

int32_t PBRoute::AirplaneDanger() const {
    auto row = GameDesignHolder::Current().GetObjectLevelConfig(ObjectType::Aeroplane, airplaneLevel);
    return row ? row->effectParam4 : 0;
}

void PBRoute::OnDayChange() {
    // The day's cost must be copied before the next line clears it.
    lastDayFuelCost = fuelCost;
    fuelCost = 0;
    // The quota is computed before UpdateHotness runs, so it rests on the state the old day left
    // behind.
    todayPassengerCountLeft = GetRealPassengerCountPerDay();
    UpdateHotness();
    for (const auto& f : flights)
        if (f && f->bActivated) f->ResetFlight();
}

void PBRoute::StartRepair() {
    auto user = UserLookup::Current();
    bAirPlaneInRepair = true;
    airPlaneRepairStartTick = ModelContext::NowTicks();
    airPlaneRepairSeconds = GetAirPlaneRepairTime();
    // The company has room for one route type here, so starting a repair on another route replaces
    // this value.
    if (user) user->Company().routeInRepair = type;
    for (const auto& f : flights) {
        if (!f || !f->bActivated) continue;
        // The status is set before the hook is called, so the scene already sees the cancelled
        // flight.
        f->status = PBFlight::FlightStatus::cancel;
        RulesHooks::Scene().OnFlightStatusChanged(*f);
    }
}

bool PBRoute::CheckAirplaneRepair() const {
    auto user = UserLookup::Current();
    if (!bAirPlaneInRepair || !user) return false;
    // Ticks are divided down to whole seconds, dropping the fraction: after 59.9 seconds a
    // 60-second repair still counts as running. The method only reports and leaves
    // bAirPlaneInRepair set.
    return (ModelContext::NowTicks() - airPlaneRepairStartTick) / 10000000 >= airPlaneRepairSeconds;
}
