#pragma once
// The live airport scene; `instance` is set only while the scene "main" is
// loaded. The passengers' walking and the facilities grow here; for now the
// scene keeps, per flight, the passengers it has spawned and that still walk,
// and records each call the company model makes into it.
#include "engine/core/Handle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
}
struct PBFlight;
struct PBPassengerInfo;
struct PBContainerObject;
class ObjectConfig;
class ObjectLevelConfig;

class LevelInfo {
public:
    // One call of the company model into the scene.
    struct Call {
        const char* op = "";
        int32_t arg = 0;   // flight id, route id or gate
        int32_t arg2 = 0;  // count, gate or flag
    };

    static inline LevelInfo* instance = nullptr;
    bool bInitialized = false;

    LevelInfo() = default;
    ~LevelInfo();
    LevelInfo(const LevelInfo&) = delete;
    LevelInfo& operator=(const LevelInfo&) = delete;

    // Advances every passenger spawner by one world minute.
    void UpdateGameWorldTime();

    // Spawns `count` ticket holders of the flight; each raises its passengerCount.
    void SpawnPassenger(PBFlight& flight, int32_t count);
    // The flight's passengers now walking in the airport.
    int32_t GetPassengerCount4Flight(const PBFlight& flight) const;
    // Sends the flight's walking passengers home.
    void RemovePassenger4Flight(PBFlight& flight);
    // Walking passengers choose a new goal; at boarding they walk to the gate and board.
    void InformPassengerFlightStatusChange(PBFlight& flight);
    void OnFlightStatusChanged(PBFlight& flight);
    void OnAddNewFlight4Route(int32_t routeId);
    void OnAddNewRoute(int32_t routeId);
    // Creates a walking passenger from a stored record; it goes on with its errand.
    void SpawnExistingPeople(const PBPassengerInfo& info);
    void CreateAirplane(const ObjectLevelConfig* airPlaneLvCfg, int32_t gateIdx, bool bMove2Gate);
    void DestroyAirPlane(int32_t gateIdx, bool bAtOnce);
    // Passengers now in the airport.
    int32_t PassengerCount() const;
    void Clear();

    // Passengers who reach the gate at boarding board at once; a scene that
    // lets them walk (tests of late walkers) clears this and boards them itself.
    bool bBoardAtBoardingStart = true;
    // Boards up to `count` walking passengers of the flight.
    void BoardPassengers(PBFlight& flight, int32_t count);
    // Up to `count` walking passengers of the flight leave the airport without boarding.
    void PassengersLeave(const PBFlight& flight, int32_t count);

    // Gates with an aeroplane.
    std::vector<int32_t> airplanesAtGates;
    // Calls in order; `bRecordCalls` off keeps long runs lean.
    bool bRecordCalls = true;
    std::vector<Call> calls;
    int32_t CountCalls(const char* op) const;

    // One airport facility the airport state built from a level row.
    struct Facility {
        std::shared_ptr<ObjectConfig> cfg;
        std::shared_ptr<ObjectLevelConfig> lvCfg;
        std::shared_ptr<PBContainerObject> container;  // the company's object; null for a locked or buildable place
        bool bLocked = true;
        bool bCanBuild = false;
        engine::Handle<engine::GameObject> object;
    };
    // Creates the scene object of one level row of a facility type and registers it under
    // its type: the company's object when `unlock`, else its locked (maybe buildable) place.
    // Parented under "airport/<parentName>" when the scene has it. Null without a row.
    engine::GameObject* CreateContainerObject(std::shared_ptr<PBContainerObject> container, std::shared_ptr<ObjectConfig> cfg,
                                              std::shared_ptr<ObjectLevelConfig> lvCfg, bool unlock, bool bCanBuild);
    // Facilities by design type id (`ObjectConfig.id`), in registration order.
    std::map<int32_t, std::vector<Facility>> allFacilities;
    int32_t FacilityCount() const;
    // The facility of this type and level row, or null.
    const Facility* GetFacility(int32_t type, int32_t level) const;

    // The world-map scenery and the airport camera, found when the scene starts.
    engine::Handle<engine::GameObject> mapGroup;
    engine::Handle<engine::GameObject> mainCam;
    engine::Handle<engine::GameObject> cityGroup;
    bool mapMarkCreated = false;
    bool allMapMarkCreated = false;
    // Finds "mapControl", "city" and "Main Camera" in the loaded scene and hides the map and city groups.
    void FindSceneObjects();
    // Map mode: the map scenery shows and the airport camera object hides.
    void SetMapMode(bool bOn);
    bool MapMode() const;
    void SetCityMode(bool bOn);
    bool bCityMode = false;

    // All `count` saved passengers walk again.
    bool IsAllExistingPeopleSpawned(int32_t count) const { return existingSpawned >= count; }
    int32_t existingSpawned = 0;
    // The navigation graph is rescanned and the section signs relabelled (counted: the scene has no graph yet).
    void RefreshAStarGraph() { ++aStarRefreshes; }
    void RefreshTextMesh() { ++textMeshRefreshes; }
    int aStarRefreshes = 0;
    int textMeshRefreshes = 0;

    // Refreshes the available-to-build markers of all facilities.
    void RefreshAllContainerObjBuildInfo() { ++buildInfoRefreshes; }
    int buildInfoRefreshes = 0;

private:
    void Record(const char* op, int32_t arg, int32_t arg2 = 0);

    std::unordered_map<int32_t, int32_t> walking_;  // flight id -> passengers walking
};
