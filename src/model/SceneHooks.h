#pragma once
// The airport scene and the world map as the rules drive them: walkers, aeroplanes and
// facilities follow the flights and the company. The game installs the set that reaches
// the scene; the defaults stand for an airport not loaded.
#include <cstdint>
#include <memory>

class ObjectLevelConfig;
struct PBFlight;
struct PBPassengerInfo;

class SceneHooks {
public:
    virtual ~SceneHooks() = default;

    // The airport scene is loaded; and it is initialised too.
    virtual bool HasAirport() { return false; }
    virtual bool IsAirportReady() { return false; }

    virtual void SpawnPassenger(PBFlight& flight, int32_t count) {}
    virtual int32_t GetPassengerCount4Flight(const PBFlight& flight) { return 0; }
    virtual void RemovePassenger4Flight(PBFlight& flight) {}
    virtual void InformPassengerFlightStatusChange(PBFlight& flight) {}
    virtual void OnFlightStatusChanged(PBFlight& flight) {}
    virtual void OnAddNewFlight4Route(int32_t routeId) {}
    virtual void OnAddNewRoute(int32_t routeId) {}
    virtual void SpawnExistingPeople(const std::shared_ptr<PBPassengerInfo>& info) {}
    virtual void CreateAirplane(const ObjectLevelConfig* airPlaneLvCfg, int32_t gateIdx, bool bMove2Gate) {}
    virtual void DestroyAirPlane(int32_t gateIdx, bool bAtOnce) {}
    virtual void RefreshAllContainerObjBuildInfo() {}

    // The world map's markers of a city, once the airport is ready; all of them on the open map.
    virtual void StartMapMarkProgress(int32_t cityId) {}
    virtual void StopMapMarkProgress(int32_t cityId) {}
    virtual void UnlockMapMark(int32_t cityId) {}
    virtual void RefreshAllMapMarks() {}
};
