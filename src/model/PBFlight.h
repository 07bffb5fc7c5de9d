#pragma once
// One daily flight of a route.
#include "engine/core/Containers.h"
#include "model/ModelEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct PBRoute;
#include "model/PBAirPlane.h"

struct PBFlight {
    static constexpr const char* kTypeName = "PBFlight";

    struct FlightStatus {
        static constexpr int32_t prepare = 0;
        static constexpr int32_t ready = 1;
        static constexpr int32_t checkin = 2;
        static constexpr int32_t boarding = 3;
        static constexpr int32_t takeoff = 4;
        static constexpr int32_t flying = 5;
        static constexpr int32_t landing = 6;
        static constexpr int32_t back = 7;
        static constexpr int32_t done = 8;
        static constexpr int32_t cancel = 10;
    };

    int32_t id = 0;
    int32_t routeType = 0;
    int32_t flightIdx = 0;
    engine::Text name;
    int32_t takeOffHour = 0;
    int32_t takeOffMinute = 0;
    int32_t realTakeOffHour = 0;
    int32_t realTakeOffMinute = 0;
    int32_t totalTakeOffCount = 0;
    int32_t totalPassengerCount = 0;
    int32_t airPlane = 0;
    int32_t flightDuration = 0;
    int32_t estimatedSeatSold = 0;
    int32_t passengerCount = 0;
    int32_t passengerOnBoard = 0;
    int32_t status = 0;
    int32_t foodsProvided = 0;
    bool bFoodNotEnough = false;
    bool bActivated = false;

    // Raised after every status change; not saved.
    ModelEvent<> OnStatusChange;

    // Walkers counted on their way to the flight, as the airport lets them in and out.
    void AddPassengers(int32_t n) { passengerCount += n; }
    void RemovePassengers(int32_t n) { passengerCount = passengerCount > n ? passengerCount - n : 0; }

    template <class A>
    void Fields(A& a) {
        a("id", id);
        a("routeType", routeType);
        a("flightIdx", flightIdx);
        a("name", name);
        a("takeOffHour", takeOffHour);
        a("takeOffMinute", takeOffMinute);
        a("realTakeOffHour", realTakeOffHour);
        a("realTakeOffMinute", realTakeOffMinute);
        a("totalTakeOffCount", totalTakeOffCount);
        a("totalPassengerCount", totalPassengerCount);
        a("airPlane", airPlane);
        a("flightDuration", flightDuration);
        a("estimatedSeatSold", estimatedSeatSold);
        a("passengerCount", passengerCount);
        a("passengerOnBoard", passengerOnBoard);
        a("status", status);
        a("foodsProvided", foodsProvided);
        a("bFoodNotEnough", bFoodNotEnough);
        a("bActivated", bActivated);
    }

    static std::shared_ptr<PBFlight> New() { return std::make_shared<PBFlight>(); }

    // The day machine, one step per world minute (PBFlight.cpp).
    void UpdateGameWorldTime();
    // The same for a flight of `route`, which the caller walking the routes already holds.
    void UpdateGameWorldTime(const std::shared_ptr<PBRoute>& route);
    void ChangeStatus(int32_t newStatus);
    void OnStartTicketSale();
    void OnStartCheckin();
    void SpawnPassenger();
    void OnStartBoarding();
    void OnBoardingCompleted();
    void TakingOff();
    void OnTakeOff();
    void OnLanding() {}
    void OnComeBack() { OnTodayFlightDone(); }
    void OnCancel();
    void OnTodayFlightDone();
    void ResetFlight();
    // The passenger loader: a boarding flight far from its take-off is cancelled quietly.
    void CorrectFlightStatus();
    void OnPassengerOnBoard();
    void OnGameSceneInitialized();
    void OnLandingEventResult() {}
    // The landing-event answers (nothing opens their question): diamonds settle it at once; the
    // crew's answer sends the aeroplane into repair and the passengers review the delay. Each
    // shows the flight-event result of category 1.
    void OnLandingEventDoneByMana();
    void OnLandingEventDoneByCrew();
    // The owning route, looked up by routeType; null without the player data service.
    std::shared_ptr<PBRoute> MyRoute() const;

    // Texts.
    static std::string GetStatusName(int32_t status);
    std::string GetFlightInfo() const;
    std::string GetFlightInfoSimple() const;
    std::string GetTakeOffTime() const;
    std::string GetBoardingTime() const;
    std::string GetFlightInfoWithStatus(bool bPassengerCount) const;
    // Orders by take-off hour only.
    static int CompareTime(const PBFlight& a, const PBFlight& b);

    // Aeroplane records.
    void CalcBackTime(int32_t& hour, int32_t& minute) const;
    void AssignAirPlane(const PBAirPlane& plane) { airPlane = plane.id; }

    // Food loaded at take-off (PBFlightFood.cpp).
    void LoadFood();
    int32_t GetFoodCountNeeded() const;

private:
    void RaiseStatusChange();
};
