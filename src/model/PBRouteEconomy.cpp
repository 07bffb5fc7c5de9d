// Route economy: pool, seats, fuel, weather and hotness. The least each caller
// needs for now; the route-economy rules grow here.
#include "model/PBRoute.h"

#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "design/RouteConfig.h"

int32_t PBRoute::GetPassengerCountPerDay() const {
    auto cfg = Cfg();
    return cfg ? cfg->initialPassengerCount : 0;
}

int32_t PBRoute::GetRealPassengerCountPerDay() const {
    int32_t n = GetPassengerCountPerDay();
    if (hotnessStatus == 2) n += hotnessCount;
    else if (hotnessStatus == 1) n -= hotnessCount;
    return n;
}

int32_t PBRoute::FlightMaxSeat() const {
    auto row = GameDesignHolder::Current().GetObjectLevelConfig(12001, airplaneLevel);
    return row ? static_cast<int32_t>(row->effectParam) : 0;
}

int32_t PBRoute::FuelCostPerFlight() const {
    auto row = GameDesignHolder::Current().GetObjectLevelConfig(12001, airplaneLevel);
    return row ? row->effectParam3 : 0;
}

void PBRoute::CalcuateWeather() {}

void PBRoute::UpdateHotness() {}
