#pragma once
// A route from the home airport to one destination, keyed by its route type.
#include "engine/core/Containers.h"
#include "model/PBFlight.h"
#include "model/PBViewEmployee.h"

#include <cstdint>
#include <memory>
#include <string>

class RouteConfig;

struct PBRoute {
    static constexpr const char* kTypeName = "PBRoute";

    // Slots of the city-investment arrays: 13001 owns 0-4, 13002 5-9, 13004 10-14.
    static constexpr int kCityItemSlots = 15;
    static constexpr int kFoodSlots = 3;

    int32_t type = 0;
    int32_t level = 0;
    int32_t totalPassengersTraveled = 0;
    engine::List<std::shared_ptr<PBFlight>> flights;
    int32_t todayPassengerCountLeft = 0;
    int32_t airplaneLevel = 0;
    int32_t seatLeve = 0;
    std::shared_ptr<PBViewEmployee> pilot;
    std::shared_ptr<PBViewEmployee> hostress;
    std::shared_ptr<PBViewEmployee> pilot2;
    std::shared_ptr<PBViewEmployee> hostress2;
    int32_t currentCrewIdx = 0;
    engine::IntArray foodIds;
    engine::IntArray foodCounts;
    int32_t entertainmentLevel = 0;
    engine::List<int32_t> cityUpgradableItems;
    engine::IntArray cityUpgradeableItemLevels;
    engine::IntArray cityUpgradeableItemSubLevels;
    engine::IntArray cityUpgradeableItemPos;
    engine::List<int32_t> reviews;
    engine::List<int32_t> reviewPassenger;
    int32_t newReviewCount = 0;
    int32_t totalReviewCount = 0;
    int32_t goodReviewCount = 0;
    bool bAirPlaneInRepair = false;
    int64_t airPlaneRepairStartTick = 0;
    int32_t airPlaneRepairSeconds = 0;
    int32_t fuelCost = 0;
    int32_t lastDayFuelCost = 0;
    int32_t hotnessStatus = 0;
    int32_t hotnessCount = 0;
    int32_t hotnessStartDay = 0;
    int32_t hotnessDuration = 0;
    int32_t currentCityTile = 0;
    int32_t exploration = 0;
    int32_t cityWeather = 0;
    int32_t cityEventRead = 0;
    int32_t cityEventLocation = 0;

    template <class A>
    void Fields(A& a) {
        a("type", type);
        a("level", level);
        a("totalPassengersTraveled", totalPassengersTraveled);
        a("flights", flights);
        a("todayPassengerCountLeft", todayPassengerCountLeft);
        a("airplaneLevel", airplaneLevel);
        a("seatLeve", seatLeve);
        a("pilot", pilot);
        a("hostress", hostress);
        a("pilot2", pilot2);
        a("hostress2", hostress2);
        a("currentCrewIdx", currentCrewIdx);
        a("foodIds", foodIds);
        a("foodCounts", foodCounts);
        a("entertainmentLevel", entertainmentLevel);
        a("cityUpgradableItems", cityUpgradableItems);
        a("cityUpgradeableItemLevels", cityUpgradeableItemLevels);
        a("cityUpgradeableItemSubLevels", cityUpgradeableItemSubLevels);
        a("cityUpgradeableItemPos", cityUpgradeableItemPos);
        a("reviews", reviews);
        a("reviewPassenger", reviewPassenger);
        a("newReviewCount", newReviewCount);
        a("totalReviewCount", totalReviewCount);
        a("goodReviewCount", goodReviewCount);
        a("bAirPlaneInRepair", bAirPlaneInRepair);
        a("airPlaneRepairStartTick", airPlaneRepairStartTick);
        a("airPlaneRepairSeconds", airPlaneRepairSeconds);
        a("fuelCost", fuelCost);
        a("lastDayFuelCost", lastDayFuelCost);
        a("hotnessStatus", hotnessStatus);
        a("hotnessCount", hotnessCount);
        a("hotnessStartDay", hotnessStartDay);
        a("hotnessDuration", hotnessDuration);
        a("currentCityTile", currentCityTile);
        a("exploration", exploration);
        a("cityWeather", cityWeather);
        a("cityEventRead", cityEventRead);
        a("cityEventLocation", cityEventLocation);
    }

    static std::shared_ptr<PBRoute> New();

    // Accessors of the flight rules (PBRouteFlights.cpp).
    std::shared_ptr<RouteConfig> Cfg() const;
    std::string Name() const;
    std::shared_ptr<PBViewEmployee> CurrentPilot() const { return currentCrewIdx == 1 ? pilot2 : pilot; }
    std::shared_ptr<PBViewEmployee> CurrentHostress() const { return currentCrewIdx == 1 ? hostress2 : hostress; }
    int32_t ActivatedFlightCount() const;
    int32_t GetConfigLevel(int32_t objectId) const;

    // Route economy (PBRouteEconomy.cpp).
    int32_t GetPassengerCountPerDay() const;
    int32_t EstimatedIncome4Offline() const;
    int32_t SatisficationFromFoods() const;
    int32_t Satisfication() const;
    int32_t GetCitySpotLevel() const;
    void CalcuateWeather();

    // Food slots (PBRouteFood.cpp).
    int32_t GetFoodConfigLevel() const;

    // Reviews (PBRouteReviews.cpp).
    void GenerateReviews(PBFlight& flight, bool bRepair);
    int32_t GetRandomGoodObjectV2(bool bGood) const;
    int32_t GetRandomGoodObject(bool bGood) const;
    int32_t GetRandomConfigType() const;
};
