#include "scene/LevelInfo.h"

#include "design/ObjectConfig.h"
#include "design/ObjectLevelConfig.h"
#include "model/PBContainerObject.h"
#include "model/PBFlight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "model/PBPassengerInfo.h"

#include <algorithm>
#include <cstring>

LevelInfo::~LevelInfo() {
    if (instance == this) instance = nullptr;
}

void LevelInfo::Record(const char* op, int32_t arg, int32_t arg2) {
    if (bRecordCalls) calls.push_back(Call{op, arg, arg2});
}

int32_t LevelInfo::CountCalls(const char* op) const {
    return static_cast<int32_t>(std::count_if(calls.begin(), calls.end(), [op](const Call& c) { return std::strcmp(c.op, op) == 0; }));
}

void LevelInfo::UpdateGameWorldTime() {}

void LevelInfo::SpawnPassenger(PBFlight& flight, int32_t count) {
    Record("SpawnPassenger", flight.id, count);
    if (count <= 0) return;
    walking_[flight.id] += count;
    flight.passengerCount += count;
}

int32_t LevelInfo::GetPassengerCount4Flight(const PBFlight& flight) const {
    auto it = walking_.find(flight.id);
    return it == walking_.end() ? 0 : it->second;
}

void LevelInfo::RemovePassenger4Flight(PBFlight& flight) {
    Record("RemovePassenger4Flight", flight.id);
    auto it = walking_.find(flight.id);
    if (it == walking_.end()) return;
    flight.passengerCount = std::max(0, flight.passengerCount - it->second);
    walking_.erase(it);
}

void LevelInfo::InformPassengerFlightStatusChange(PBFlight& flight) {
    Record("InformPassengerFlightStatusChange", flight.id, flight.status);
    if (flight.status == PBFlight::FlightStatus::boarding && bBoardAtBoardingStart)
        BoardPassengers(flight, GetPassengerCount4Flight(flight));
}

void LevelInfo::BoardPassengers(PBFlight& flight, int32_t count) {
    auto it = walking_.find(flight.id);
    if (it == walking_.end()) return;
    int32_t n = std::min(count, it->second);
    it->second -= n;
    if (it->second == 0) walking_.erase(it);
    for (int32_t i = 0; i < n; ++i) flight.OnPassengerOnBoard();
}

void LevelInfo::PassengersLeave(const PBFlight& flight, int32_t count) {
    auto it = walking_.find(flight.id);
    if (it == walking_.end()) return;
    it->second -= std::min(count, it->second);
    if (it->second == 0) walking_.erase(it);
}


void LevelInfo::CreateAirplane(const ObjectLevelConfig* airPlaneLvCfg, int32_t gateIdx, bool bMove2Gate) {
    Record("CreateAirplane", gateIdx, bMove2Gate ? 1 : 0);
    if (!bInitialized || !airPlaneLvCfg) return;
    if (std::find(airplanesAtGates.begin(), airplanesAtGates.end(), gateIdx) != airplanesAtGates.end()) return;
    airplanesAtGates.push_back(gateIdx);
}

void LevelInfo::DestroyAirPlane(int32_t gateIdx, bool bAtOnce) {
    Record("DestroyAirPlane", gateIdx, bAtOnce ? 1 : 0);
    airplanesAtGates.erase(std::remove(airplanesAtGates.begin(), airplanesAtGates.end(), gateIdx), airplanesAtGates.end());
}

int32_t LevelInfo::PassengerCount() const {
    int32_t n = 0;
    for (const auto& [id, count] : walking_) n += count;
    return n;
}

void LevelInfo::Clear() {
    allFacilities.clear();
    allPassengers.clear();
    allCars.clear();
    airPlanes.clear();
    bInitialized = false;
    existingSpawned = 0;
    walking_.clear();
    airplanesAtGates.clear();
    calls.clear();
    engine::Log::Info("LevelInfo cleared, passengers left: {}", PassengerCount());
}

void LevelInfo::SpawnExistingPeople(const PBPassengerInfo& info) {
    Record("SpawnExistingPeople", static_cast<int32_t>(info.id), info.flightId);
    // A passenger on the way out is not walking to any flight.
    if (info.currentNeed != 30) {
        walking_[info.flightId] += 1;
        ++existingSpawned;
    }
}

