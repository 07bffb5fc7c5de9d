#pragma once
// The airport scene and the world map as the rules drive them: walkers, aeroplanes and
// facilities follow the flights and the company. The game installs the set that reaches
// the scene; the defaults stand for an airport not loaded. A set overrides the calls
// with a kind; the rules call the named helpers below.
#include <cstdint>
#include <memory>

class ObjectLevelConfig;
struct PBFlight;
struct PBPassengerInfo;

class SceneHooks {
public:
    virtual ~SceneHooks() = default;

    enum class State { Airport, AirportReady };  // the airport scene is loaded; and initialised too
    enum class FlightEvent { SpawnPassengers, RemovePassengers, PassengersHearStatus, StatusChanged };
    // id: the route's type, or the city's (the world map's markers, once the airport is
    // ready; all of them on the open map).
    enum class Event { NewFlight, NewRoute, BuildInfo, MarkStart, MarkStop, MarkUnlock, MarksRefresh };

    virtual bool Is(State state) { return false; }
    // count: the passengers to spawn.
    virtual void OnFlight(FlightEvent kind, PBFlight& flight, int32_t count) {}
    virtual void On(Event kind, int32_t id) {}
    virtual int32_t GetPassengerCount4Flight(const PBFlight& flight) { return 0; }
    virtual void SpawnExistingPeople(const std::shared_ptr<PBPassengerInfo>& info) {}
    virtual void CreateAirplane(const ObjectLevelConfig* airPlaneLvCfg, int32_t gateIdx, bool bMove2Gate) {}
    virtual void DestroyAirPlane(int32_t gateIdx, bool bAtOnce) {}

    bool HasAirport() { return Is(State::Airport); }
    bool IsAirportReady() { return Is(State::AirportReady); }
    void SpawnPassenger(PBFlight& flight, int32_t count) { OnFlight(FlightEvent::SpawnPassengers, flight, count); }
    void RemovePassenger4Flight(PBFlight& flight) { OnFlight(FlightEvent::RemovePassengers, flight, 0); }
    void InformPassengerFlightStatusChange(PBFlight& flight) { OnFlight(FlightEvent::PassengersHearStatus, flight, 0); }
    void OnFlightStatusChanged(PBFlight& flight) { OnFlight(FlightEvent::StatusChanged, flight, 0); }
    void OnAddNewFlight4Route(int32_t routeId) { On(Event::NewFlight, routeId); }
    void OnAddNewRoute(int32_t routeId) { On(Event::NewRoute, routeId); }
    void RefreshAllContainerObjBuildInfo() { On(Event::BuildInfo, 0); }
    void StartMapMarkProgress(int32_t cityId) { On(Event::MarkStart, cityId); }
    void StopMapMarkProgress(int32_t cityId) { On(Event::MarkStop, cityId); }
    void UnlockMapMark(int32_t cityId) { On(Event::MarkUnlock, cityId); }
    void RefreshAllMapMarks() { On(Event::MarksRefresh, 0); }
};
