/*
 * Keeps the state of one route, from flights, crews and food to reviews, repair, hotness and city
 * buildings, and declares the rules that work on it. Fields passes the state to an archive, while
 * prices, capacity and satisfaction are worked out on demand from the levels held here. Two crews
 * can be seated, and currentCrewIdx picks the one whose skills, charm and mood count. Flights draw
 * their ticket sales from one shared daily pool. The city building arrays run in parallel, so a
 * slot index must mean the same building in all three.
 */
#pragma once
// A route from the home airport to one destination, keyed by its route type.
#include "engine/core/Containers.h"
#include "model/PBFlight.h"
#include "model/PBViewEmployee.h"

#include <cstdint>
#include <memory>
#include <string>

class RouteConfig;
class CityConfig;

struct PBRoute {
    static constexpr const char* kTypeName = "PBRoute";

    // Slots of the city-investment arrays: 13001 owns 0-4, 13002 5-9, 13004 10-14.
    static constexpr int kCityItemSlots = 15;
    // New gives foodIds and foodCounts this length.
    static constexpr int kFoodSlots = 3;

    int32_t type = 0;
    int32_t level = 0;
    int32_t totalPassengersTraveled = 0;
    engine::List<std::shared_ptr<PBFlight>> flights;
    // Passengers still without a ticket today. GetPassengers4FlightToday takes from it,
    // OnInvestmentItemUpgraded adds to it, and the income estimates add the sold tickets back.
    int32_t todayPassengerCountLeft = 0;
    // Selects the Aeroplane row, which gives the seats, part of the ticket addon and the fuel cost
    // of a flight.
    int32_t airplaneLevel = 0;
    // Selects the Seats row, which gives satisfaction and part of the ticket addon.
    int32_t seatLeve = 0;
    // The first pair is crew 0 and the pair ending in 2 is crew 1. An empty seat is null.
    std::shared_ptr<PBViewEmployee> pilot;
    std::shared_ptr<PBViewEmployee> hostress;
    std::shared_ptr<PBViewEmployee> pilot2;
    std::shared_ptr<PBViewEmployee> hostress2;
    int32_t currentCrewIdx = 0;
    // One food id per slot, with 0 for an empty slot. Each filled slot adds a portion per
    // passenger to what a flight loads.
    engine::IntArray foodIds;
    engine::IntArray foodCounts;
    int32_t entertainmentLevel = 0;
    // The level of each city item, indexed by the item type's distance from ObjectType::Shopping.
    // A missing entry reads as level 0.
    engine::List<int32_t> cityUpgradableItems;
    // The item level whose building stands in this slot. Lookups search the item's five slots for
    // it, so the order within those five is free.
    engine::IntArray cityUpgradeableItemLevels;
    // The sub-level of the building in the same slot; it selects the row that holds the building's
    // effect.
    engine::IntArray cityUpgradeableItemSubLevels;
    // The board tile of the building in the same slot.
    engine::IntArray cityUpgradeableItemPos;
    engine::List<int32_t> reviews;
    engine::List<int32_t> reviewPassenger;
    int32_t newReviewCount = 0;
    // The divisor of GoodReviewRate; at 0 the rate is 0.
    int32_t totalReviewCount = 0;
    int32_t goodReviewCount = 0;
    bool bAirPlaneInRepair = false;
    int64_t airPlaneRepairStartTick = 0;
    int32_t airPlaneRepairSeconds = 0;
    // A running total that UpdateFuelCost raises by the cost of one flight.
    int32_t fuelCost = 0;
    int32_t lastDayFuelCost = 0;
    // 0 is no phase, 1 takes hotnessCount off the daily passengers and 2 adds it.
    int32_t hotnessStatus = 0;
    int32_t hotnessCount = 0;
    // The world day the phase began. Elapsed days are taken modulo 30, so a phase may run across
    // the end of a month.
    int32_t hotnessStartDay = 0;
    int32_t hotnessDuration = 0;
    int32_t currentCityTile = 0;
    // Measured against the route row's thresholds to give the city spot level.
    int32_t exploration = 0;
    int32_t cityWeather = 0;
    int32_t cityEventRead = 0;
    int32_t cityEventLocation = 0;

    template <class A>
    void Fields(A& a) {
        // The keys follow the members' own spelling, seatLeve included. A new member has to be
        // added here as well to travel with the rest.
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

    // Flights, crews on duty and safety (PBRouteFlights.cpp).
    std::shared_ptr<RouteConfig> Cfg() const;
    std::shared_ptr<CityConfig> CityCfg() const;
    std::string Name() const;
    // Null when the seat of the crew on duty is empty, even if the other crew has a pilot, so
    // callers test the result.
    std::shared_ptr<PBViewEmployee> CurrentPilot() const { return currentCrewIdx == 1 ? pilot2 : pilot; }
    std::shared_ptr<PBViewEmployee> CurrentHostress() const { return currentCrewIdx == 1 ? hostress2 : hostress; }
    int32_t ActivatedFlightCount() const;
    std::shared_ptr<PBFlight> GetCurrentFlight() const;
    // -1 when the route row has no take-off hour for the next flight.
    int32_t GetNewFlightDefaultTakeOffHour() const;
    int32_t GetTotalTakeOffCount() const;
    int32_t GetTotalPassengerCount() const;
    int32_t GetConfigLevel(int32_t objectId) const;
    void IncreaseExploration() { ++exploration; }
    void OnAllFlightDone() {}
    // A safety of exactly 80 still flies, which agrees with IsSafetyEnough; the two limits must
    // change together.
    bool IsSuspended() const { return !IsCrewCapable() || Safety() < 80; }
    bool IsCrewCapable() const;
    int32_t Safety() const;
    bool IsSafetyEnough() const { return Safety() >= 80; }
    int32_t Danger() const;
    int32_t AirplaneDanger() const;
    void OnDayChange();
    void StartRepair();
    bool CheckAirplaneRepair() const;
    int32_t GetAirPlaneRepairTime() const { return 30; }

    // Route economy (PBRouteEconomy.cpp).
    int32_t TicketPrice() const;
    int32_t TicketPriceWithoutRaiseByAd() const;
    int32_t TicketPriceWithoutAddon() const;
    int32_t TicketAddon() const;
    int32_t TicketAddonExtra() const;
    float GoodReviewRate() const;
    int32_t GetPassengerCountPerDay() const;
    int32_t GetRealPassengerCountPerDay() const;
    int32_t PassengerCountCoefAffectedByHotness() const;
    int32_t GetPassengersAlreadySoldTicketToday() const;
    int32_t GetPassengersAlreadyOnBoardToday() const;
    // Draws the flight's ticket sale from today's pool; returns the amount drawn.
    int32_t GetPassengers4FlightToday(int32_t flightIdx, int32_t maxSeat);
    int32_t FlightMaxSeat() const;
    int32_t FlightCapacity() const;
    int32_t EstimateIncome() const;
    int32_t EstimateIncomeWithoutAddon() const;
    int32_t EstimatedIncome4Offline() const;
    int32_t SatisficationFromFoods() const;
    int32_t SatisficationFromFoods(int32_t foodId) const;
    int32_t Satisfication() const;
    void CalcuateWeather();
    bool StartHotness(int32_t newStatus);
    void UpdateHotness();
    int32_t HotnessLeftDays() const;
    // Status 1 is a phase too, but it lowers the passenger count, so it is not hot.
    bool IsHot() const { return hotnessStatus == 2; }
    int32_t FuelCostPerFlight() const;
    // The cost depends on the pilot on duty, so call this before the crew is switched.
    void UpdateFuelCost() { fuelCost += FuelCostPerFlight(); }
    int32_t GetCitySpotLevel() const;
    int32_t GetCityInvestSubLevel(int32_t itemType, int32_t itemLevel) const;
    // An unknown type gives 0, the same as Shopping, so the result alone does not prove the type
    // valid.
    static int32_t GetCityInvestStartIdx(int32_t itemType);
    static int32_t GetCityInvestStartTile(int32_t itemType);
    int32_t GetCityInvestTile(int32_t itemType, int32_t itemLevel) const;
    bool GetCityInvestInfoByTilePos(int32_t pos, int32_t& outLevel, int32_t& outSubLevel) const;
    int32_t GetCityInvestPercent() const;
    int32_t GetInvestIncomePerHour() const;
    void OnInvestmentItemUpgraded(int32_t itemType, int32_t itemLevel);
    // The slot of a building of item `itemType` on board tile `tilePos`; -1 off the item's tiles.
    static int32_t CityInvestSlotOfTile(int32_t itemType, int32_t tilePos);
    int32_t RouteIdx() const;
    int32_t GetRouteCfgAverageLevel() const;

    // Crew slots and mood (PBRouteCrew.cpp). A crew index of exactly 1 is crew 1, any other crew 0.
    void AssignPilot(const std::shared_ptr<PBViewEmployee>& ve, int32_t crewIdx);
    void AssignHostress(const std::shared_ptr<PBViewEmployee>& ve, int32_t crewIdx);
    void RemovePilot(const std::shared_ptr<PBViewEmployee>& ve, int32_t crewIdx);
    void RemoveHostress(const std::shared_ptr<PBViewEmployee>& ve, int32_t crewIdx);
    void RemoveCrew(const std::shared_ptr<PBViewEmployee>& ve);
    // The value is stored as given; the crew getters treat everything but 1 as crew 0.
    void SetCurrentCrew(int32_t idx) { currentCrewIdx = idx; }
    void DeceaseCrewMood(int32_t delta, bool byFlightDone = false);

    // Reviews (PBRouteReviews.cpp).
    void GenerateReviews(PBFlight& flight, bool bRepair);
    int32_t GetRandomGoodObjectV2(bool bGood) const;
    int32_t GetRandomGoodObject(bool bGood) const;
    int32_t GetRandomConfigType() const;

    // Food slots (PBRouteFood.cpp).
    void AssignFood(int32_t idx, int32_t foodId);
    int32_t GetAssignedFoodType(int32_t idx) const;
    int32_t GetAssignedFoodCount(int32_t idx) const;
    bool HasAnyFood() const;
    bool SetAnyFood() const;
    bool IsUsingFood(int32_t foodId) const;
    // A random food of the filled slots (the food subject's level of the reviews).
    int32_t GetFoodConfigLevel() const;
    // LoadFood passes an amount already limited to the stock.
    int32_t CosumeFood(int32_t foodId, int32_t count);
    bool SpecialFoodReady() const { return false; }
};
