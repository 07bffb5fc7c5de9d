#pragma once
// The live airport scene; `instance` is set only while the scene "main" is
// loaded. The passengers' walking and the facilities grow here; for now the
// scene keeps, per flight, the passengers it has spawned and that still walk,
// and records each call the company model makes into it.
#include <cstdint>
#include <unordered_map>
#include <vector>

struct PBFlight;
struct PBPassengerInfo;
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

    // Refreshes the available-to-build markers of all facilities.
    void RefreshAllContainerObjBuildInfo() { ++buildInfoRefreshes; }
    int buildInfoRefreshes = 0;

private:
    void Record(const char* op, int32_t arg, int32_t arg2 = 0);

    std::unordered_map<int32_t, int32_t> walking_;  // flight id -> passengers walking
};
