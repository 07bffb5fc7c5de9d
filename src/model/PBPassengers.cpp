// The scene passenger registry: adding, removing, restoring and the clean-up of a loaded registry.
#include "model/PBPassengers.h"

#include "engine/core/Log.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "model/RulesText.h"
#include "model/DataSysUser.h"
#include "model/ModelContext.h"
#include "model/PBFlight.h"
#include "save/SaveLoadMgr.h"
#include "model/SceneHooks.h"

#include <exception>
#include <vector>

namespace {
constexpr uint16_t kNeedBoarding = 20;
constexpr uint16_t kNeedLeaveAirport = 30;
}  // namespace

void PBPassengers::AddPassenger(const std::shared_ptr<PBPassengerInfo>& info) {
    if (allInfo.IsNull()) allInfo = decltype(allInfo)::Empty();
    if (info) allInfo.Add(info->id, info);  // the first record of an id stays
    SaveLoadMgr::SavePassengerData(ModelContext::CurrentSaveSlot());
}

void PBPassengers::RemovePassenger(const PBPassengerInfo& info) {
    if (!allInfo.IsNull()) allInfo.Remove(info.id);
    SaveLoadMgr::SavePassengerData(ModelContext::CurrentSaveSlot());
}

int32_t PBPassengers::ValidPassengerCount() const {
    // Only records the scene will restore: a record of a vanished flight never walks again,
    // and counting it would keep the airport waiting for it for ever.
    const DataSysUser* user = ModelContext::User();
    int32_t n = 0;
    for (const auto& [id, info] : allInfo)
        if (info && info->currentNeed != kNeedLeaveAirport && (!user || user->GetFlightById(info->flightId))) ++n;
    return n;
}

bool PBPassengers::OnGameSceneInitialized() {
    SceneHooks& scene = RulesHooks::Scene();
    if (!scene.HasAirport()) return false;
    try {
        for (const auto& [id, info] : allInfo)
            if (info) scene.SpawnExistingPeople(info);
    } catch (const std::exception& e) {
        RulesHooks::Dialogs().ShowCommonDialog(std::string("异常: ") + e.what() + " ", nullptr);
        return false;
    }
    return true;
}

void PBPassengers::CorrectLoaded(DataSysUser& user) {
    if (allInfo.IsNull()) {
        allInfo = decltype(allInfo)::Empty();
        return;
    }
    std::vector<uint32_t> leavers;
    for (auto& [id, info] : allInfo) {
        if (!info) {
            leavers.push_back(id);
            continue;
        }
        if (info->currentNeed == kNeedLeaveAirport) leavers.push_back(id);
        auto flight = user.GetFlightById(info->flightId);
        if (!flight) continue;
        flight->CorrectFlightStatus();
        if (info->currentNeed != kNeedBoarding) continue;
        if (flight->status != PBFlight::FlightStatus::boarding) {
            info->currentNeed = kNeedLeaveAirport;  // missed the aeroplane: walks out of the airport
        } else {
            engine::Log::Info("@ flight {} is boarding, {}, time {}", flight->id, flight->name.str(),
                              RulesText::GetTimeString(flight->takeOffHour, flight->takeOffMinute));
        }
    }
    for (uint32_t id : leavers) allInfo.Remove(id);
}
