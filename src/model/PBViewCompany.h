/*
 * Keeps the company's state in public fields of one struct and declares the operations on it,
 * which are spread over several source files. The groups share that state: the number of routes
 * limits the crew, and a route writing reviews looks into the food storage here and then asks for
 * the review rate to be refreshed. Fields passes the data members by name to a visitor and leaves
 * the events out. Create a company with New, which sets starting levels and empty containers, and
 * change cash through SetCash so that listeners are told.
 */
#pragma once
// The airline: routes, crew, airport objects, kitchen and storage, cash and the
// timed company jobs. Its events are run-time only.
#include "engine/core/Containers.h"
#include "model/ModelEvent.h"
#include "model/PBAirPlane.h"
#include "model/PBContainerObject.h"
#include "model/PBKitchenLine.h"
#include "model/PBRoute.h"
#include "model/PBViewEmployee.h"

#include <cstdint>
#include <memory>
#include <string>

struct PBViewCompany {
    static constexpr const char* kTypeName = "PBViewCompany";

    // A crew move waiting for the next day change.
    struct PBCrewChange {
        static constexpr const char* kTypeName = "PBViewCompany+PBCrewChange";

        int32_t characterId = 0;
        // A fresh record holds 0 and so already means leaving every route; set this before
        // queueing the move.
        int32_t newRouteId = 0;  // -1 fire, 0 leave every route, above 0 the receiving route
        // Together with newRouteId this names the place that Is2ChangeJob searches for.
        int32_t newRouteCrewIdx = 0;

        // The visitor receives each member by reference under a fixed name, so the same list can
        // serve reading and writing. Renaming a key changes the name under which the value is
        // known.
        template <class A>
        void Fields(A& a) {
            a("characterId", characterId);
            a("newRouteId", newRouteId);
            a("newRouteCrewIdx", newRouteCrewIdx);
        }

        static std::shared_ptr<PBCrewChange> New() { return std::make_shared<PBCrewChange>(); }
    };

    // One food storage grid.
    struct PBFoodStorage {
        static constexpr const char* kTypeName = "PBViewCompany+PBFoodStorage";

        int32_t count = 0;
        int32_t foodId = 0;
        // A new grid starts locked, so appending one to the list leaves the unlocked prefix
        // intact.
        bool unlocked = false;

        template <class A>
        void Fields(A& a) {
            a("count", count);
            a("foodId", foodId);
            a("unlocked", unlocked);
        }

        static std::shared_ptr<PBFoodStorage> New() { return std::make_shared<PBFoodStorage>(); }
    };

    int32_t currentLevel = 0;
    // Each entry also raises the crew limits, since MaxPilot and MaxHostress return this list's
    // count.
    engine::List<std::shared_ptr<PBRoute>> allRoutes;
    engine::Dict<int32_t, engine::List<std::shared_ptr<PBAirPlane>>> allAirPlanes;
    engine::List<std::shared_ptr<PBViewEmployee>> allEmployees;
    engine::Dict<int32_t, engine::List<std::shared_ptr<PBContainerObject>>> allObjects;
    engine::List<int32_t> foodsResearched;
    engine::List<std::shared_ptr<PBKitchenLine>> kitchenLines;
    engine::List<std::shared_ptr<PBFoodStorage>> foodStorage;
    // New raises this and foodStorageLevel to 1; the 0 holds only for an object built directly.
    int32_t foodStorageGridLevel = 0;
    int32_t foodStorageLevel = 0;
    int32_t foodLowStorage = 0;
    int32_t lastFlightId = 0;
    int32_t lastAirPlaneId = 0;
    int32_t lastEmployeeId = 0;
    // Kept in 64 bits because the amount may exceed a 32-bit int. Assigning it directly skips
    // OnCashChange.
    int64_t cash = 0;
    int32_t debt = 0;
    int32_t energy = 0;
    int64_t energyRecoverStartTick = 0;
    int32_t additionalMaxEnergy = 0;
    // New sets 20 per hour, which is one point every three minutes.
    float energyRecoveryPerHour = 0.0f;
    int32_t remoteDice = 0;
    int32_t trainBook1Count = 0;
    int32_t trainBook2Count = 0;
    // New fills both limits from GameConfig::maxTrainBookGameTimes, while the matching GamesDone
    // counters start at 0.
    int32_t trainBook1GameTimes = 0;
    int32_t trainBook2GameTimes = 0;
    int32_t trainBook1GamesDone = 0;
    int32_t trainBook2GamesDone = 0;
    // Each book has its own start tick and length, so one cooldown can be set without touching the
    // other.
    int64_t trainBook1GameCoolDownStartTick = 0;
    int32_t trainBook1GameCoolDownSeconds = 0;
    int64_t trainBook2GameCoolDownStartTick = 0;
    int32_t trainBook2GameCoolDownSeconds = 0;
    // Unlike the cooldowns above, this start tick and the next have no length stored beside them,
    // so the duration has to come from elsewhere.
    int64_t raisePriceStartTick = 0;
    int64_t speedUPFoodProductionStartTick = 0;
    // New does not give this list an Empty() value as it does the other containers, so it starts
    // in its default state.
    engine::List<std::shared_ptr<PBCrewChange>> crewChangeInfo;
    // The start tick and total seconds describe one job, as do the newFood fields below, so there
    // is room for one pending route and one pending food at a time.
    int64_t newRouteStartTick = 0;
    int32_t newRouteTotalSeconds = 0;
    int32_t newRouteId = 0;
    int32_t newRouteStatus = 0;
    int32_t lastNewRouteId = 0;
    int64_t newFoodStartTick = 0;
    int32_t newFoodTotalSeconds = 0;
    int32_t newFoodId = 0;
    // PBRoute::StartRepair writes the route's type here, so this is a type and not a position in
    // allRoutes. The start tick and length of the repair stay on the route.
    int32_t routeInRepair = 0;
    float currentGoodReviewRate = 0.0f;
    int32_t currentDayIncome = 0;
    // The record is separate from the running day's figure, so clearing the day leaves it alone.
    int32_t highestDayIncome = 0;
    int32_t currentDayPassengerCount = 0;
    int32_t highestDayPassengerCount = 0;

    // Events, not saved.
    ModelEvent<> OnCashChange;
    ModelEvent<> OnReviewChange;
    ModelEvent<int32_t> OnMoodLevelChange;
    ModelEvent<int32_t> OnFoodStorageChange;
    // Carries the food id given to ProduceFood.
    ModelEvent<int32_t> OnFoodProduceOne;

    // Every data member above is listed once under its own name. A new member must be added here
    // too, or a visitor will pass over it and its value will be lost on saving.
    template <class A>
    void Fields(A& a) {
        a("currentLevel", currentLevel);
        a("allRoutes", allRoutes);
        a("allAirPlanes", allAirPlanes);
        a("allEmployees", allEmployees);
        a("allObjects", allObjects);
        a("foodsResearched", foodsResearched);
        a("kitchenLines", kitchenLines);
        a("foodStorage", foodStorage);
        a("foodStorageGridLevel", foodStorageGridLevel);
        a("foodStorageLevel", foodStorageLevel);
        a("foodLowStorage", foodLowStorage);
        a("lastFlightId", lastFlightId);
        a("lastAirPlaneId", lastAirPlaneId);
        a("lastEmployeeId", lastEmployeeId);
        a("cash", cash);
        a("debt", debt);
        a("energy", energy);
        a("energyRecoverStartTick", energyRecoverStartTick);
        a("additionalMaxEnergy", additionalMaxEnergy);
        a("energyRecoveryPerHour", energyRecoveryPerHour);
        a("remoteDice", remoteDice);
        a("trainBook1Count", trainBook1Count);
        a("trainBook2Count", trainBook2Count);
        a("trainBook1GameTimes", trainBook1GameTimes);
        a("trainBook2GameTimes", trainBook2GameTimes);
        a("trainBook1GamesDone", trainBook1GamesDone);
        a("trainBook2GamesDone", trainBook2GamesDone);
        a("trainBook1GameCoolDownStartTick", trainBook1GameCoolDownStartTick);
        a("trainBook1GameCoolDownSeconds", trainBook1GameCoolDownSeconds);
        a("trainBook2GameCoolDownStartTick", trainBook2GameCoolDownStartTick);
        a("trainBook2GameCoolDownSeconds", trainBook2GameCoolDownSeconds);
        a("raisePriceStartTick", raisePriceStartTick);
        a("speedUPFoodProductionStartTick", speedUPFoodProductionStartTick);
        a("crewChangeInfo", crewChangeInfo);
        a("newRouteStartTick", newRouteStartTick);
        a("newRouteTotalSeconds", newRouteTotalSeconds);
        a("newRouteId", newRouteId);
        a("newRouteStatus", newRouteStatus);
        a("lastNewRouteId", lastNewRouteId);
        a("newFoodStartTick", newFoodStartTick);
        a("newFoodTotalSeconds", newFoodTotalSeconds);
        a("newFoodId", newFoodId);
        a("routeInRepair", routeInRepair);
        a("currentGoodReviewRate", currentGoodReviewRate);
        a("currentDayIncome", currentDayIncome);
        a("highestDayIncome", highestDayIncome);
        a("currentDayPassengerCount", currentDayPassengerCount);
        a("highestDayPassengerCount", highestDayPassengerCount);
    }

    // Returns a shared object with its starting levels, energy rate and training limits set, which
    // a plain make_shared would leave at 0.
    static std::shared_ptr<PBViewCompany> New();

    // The full 64-bit amount; prefer it to TotalCash for arithmetic, since that one stops at the
    // 32-bit limits.
    int64_t Cash() const { return cash; }
    // Stores, then raises OnCashChange.
    void SetCash(int64_t value);
    // The cash as a 32-bit int, held at the ends of the range rather than wrapped.
    int32_t TotalCash() const;
    int32_t Level() const { return currentLevel; }

    // Wage and fuel figures of the day change (PBViewCompanyHeartbeat.cpp).
    int32_t TotalSalary() const;
    // The estimate is the current salary total itself, so it changes as soon as TotalSalary does.
    int32_t EstimatedSalay() const { return TotalSalary(); }
    int32_t TodayFuelPrice() const;
    int32_t GetLastDayFuelCost() const;
    int32_t EstimatedFuelCost() const;

    // Crew counts and pending moves (PBViewCompanyCrew.cpp).
    int32_t PilotCount() const;
    int32_t HostressCount() const;
    int32_t PilotCountOfQuality(int32_t quality, bool searchableOnly) const;
    int32_t HostressCountOfQuality(int32_t quality, bool searchableOnly) const;
    // One pilot per route: with four routes a third pilot still leaves room for one more, and the
    // fourth reaches the limit. A company without routes cannot recruit.
    int32_t MaxPilot() const { return allRoutes.Count(); }
    int32_t MaxHostress() const { return allRoutes.Count(); }
    bool CanRecruitPilot() const { return PilotCount() < MaxPilot(); }
    bool CanRecruitHostress() const { return HostressCount() < MaxHostress(); }
    bool IsMoreCrewNeeded() const;
    void AddCrewChangeInfo(int32_t characterId, int32_t newRouteId, int32_t newRouteCrewIdx);
    std::shared_ptr<PBCrewChange> GetAnyDuplicatedCrewChange(int32_t characterId, int32_t newRouteId,
                                                             int32_t newRouteCrewIdx) const;
    bool RemoveCrewChangeInfo(int32_t characterId);
    // The overloads answer different questions: for an employee the result is yes or no, for a
    // route it is the id of the person due to move in.
    bool Is2ChangeJob(const PBViewEmployee& ve) const;
    // The characterId of the first move into that route and crew; 0 when none.
    int32_t Is2ChangeJob(const PBRoute& route, int32_t crewIdx) const;
    // The same restricted to people of one kind (0 pilots, 1 hostesses).
    int32_t Is2ChangeJobOfType(const PBRoute& route, int32_t crewIdx, int32_t peopleType) const;
    std::shared_ptr<PBCrewChange> GetCrewChange(const PBViewEmployee& ve) const;
    int32_t GetCrewChangeJobNewRoute(const PBViewEmployee& ve) const;

    // Food storage (PBViewCompanyStorage.cpp). The unlocked grids are a prefix of
    // the list, and a food is held by at most one unlocked grid.
    void UnlockFoodStorageGridByLevel();
    void UnlockStorageGrid(int32_t idx);
    int32_t GetIdleStorageGridCount() const;
    int32_t GetUnlockedStorageGridCount() const;
    bool CheckEnoughFoodStorageGrid(int32_t foodId) const;
    bool AddFoodStorage(int32_t foodId, int32_t delta);
    // PBRoute::CosumeFood passes this result on unchanged and returns 0 by itself when there is no
    // user.
    int32_t ConsumeFoodFromStorage(int32_t foodId, int32_t delta);
    // GenerateReviews treats 0 as out of stock when it picks the food to name in its shortage
    // message.
    int32_t GetFoodCount(int32_t foodId) const;
    bool IsFoodLowStorage(int32_t foodId) const;
    bool IsFoodFull(int32_t foodId) const { return false; }
    // Only raises the event; the stock changes only if a listener does so.
    void ProduceFood(int32_t id) { OnFoodProduceOne.Raise(id); }
    // Empties the first unlocked grid holding the food; false when none holds it.
    bool DiscardFood(int32_t foodId);
    bool RearrangeFoodStorage();
    // Whether both storage invariants hold (tests and load checks).
    bool IsFoodStorageSound() const;

    // Airport objects (PBViewCompanyObjects.cpp).
    int32_t GetSatisficationFromContainerObject() const;
    void OnGameSceneInitialized();
    int32_t TotalCitySpot() const;

    // Reviews (PBViewCompanyReviews.cpp).
    float GoodReviewRate() const;
    int32_t TicketAddByRate() const;
    // Company level and level standards (PBViewCompanyLevel.cpp).
    struct LevelStandard {
        // The standards are plain integers from 1 to 7, so they can be passed as the standard
        // argument of the methods below without a cast.
        static constexpr int32_t routeCount = 1;
        static constexpr int32_t averageService = 2;
        static constexpr int32_t totalFlightCount = 3;
        static constexpr int32_t totalPassengerCount = 4;
        static constexpr int32_t airPortContainerAverageLevel = 5;
        static constexpr int32_t highestTicketIncome = 6;
        static constexpr int32_t decorationScore = 7;
        static std::string StandardName(int32_t standard);
    };
    bool CheckUpgradeLevel();
    int32_t GetLevelStandardCurrentValue(int32_t standard) const;
    // The required value comes from the caller.
    bool LevelStandardMet(int32_t standard, int32_t refValue) const;
    int32_t AverageService() const;
    int32_t TotalFlightCount() const;
    int32_t TotalPassengerPerDay() const;
    int32_t AverageAirportContainerLevel() const;
    int32_t AverageServiceOfRival() const;
    // Route averages nothing reads: a sum over the routes over their number, floored.
    int32_t AverageConfigLevel4AllRoutes() const;
    int32_t AverageFlightCount4AllRoutes() const;
    int32_t AverageCityInvestment4AllRoutes() const;
    int32_t GetDecorationFromContainerObject() const;
    // Highest level among the objects of a type; 0 without any.
    int32_t GetContainerObjectUnlockedLevel(int32_t type) const;

    // Reviews (PBViewCompanyReviews.cpp).
    int32_t GoodReviewCount() const;
    int32_t AllReviewCount() const;
    // A route's newReviewCount covers just its latest GenerateReviews call, because that call
    // starts again from 0.
    int32_t AllNewReviewCount() const;
    void ClearNewReviewCount();
    int32_t AllNonfunctionalRouteCount() const;
    std::string GoodReviewRateStr() const;
    // Must run after the routes' review counts change. GenerateReviews calls it once after its
    // loop, and not at all for a flight without passengers.
    void RefreshGoodReviewRate();

    // Mana for speeding up a job: 10 for every started 30 minutes (DataSysUserOffers.cpp).
    static int32_t SpeedUpDiamond(int64_t totalSeconds);

    // Kitchen and airport objects (PBViewCompanyKitchen.cpp).
};
