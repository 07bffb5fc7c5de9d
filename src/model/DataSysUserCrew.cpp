// Crew: hiring and assigning, the least the new game and the loaded-save steps need.
#include "model/DataSysUser.h"

#include "design/GameDesignHolder.h"

std::shared_ptr<PBViewEmployee> DataSysUser::GetEmployeeByPeopleId(int32_t peopleId) const {
    if (!viewUser || !viewUser->myCompany) return nullptr;
    for (const auto& e : viewUser->myCompany->allEmployees)
        if (e && e->characterId == peopleId) return e;
    return nullptr;
}

bool DataSysUser::AddNewEmployee(int32_t peopleId) {
    auto cfg = GameDesignHolder::Current().GetPeopleConfig(peopleId);
    if (!cfg || GetEmployeeByPeopleId(peopleId)) return false;
    auto e = PBViewEmployee::New();
    e->characterId = peopleId;
    e->eName = cfg->Name();
    e->maxMood = cfg->stemina;
    e->curMood = cfg->stemina;
    e->type = cfg->type;
    e->level = 1;
    Company().allEmployees.Add(e);
    return true;
}

namespace {
void Assign(const std::shared_ptr<PBViewEmployee>& ve, const std::shared_ptr<PBRoute>& route, int32_t crewIdx, bool pilotSlot) {
    if (!ve) return;
    if (!route) {
        ve->routeId = 0;
        return;
    }
    auto& slot = pilotSlot ? (crewIdx == 1 ? route->pilot2 : route->pilot) : (crewIdx == 1 ? route->hostress2 : route->hostress);
    if (slot && slot != ve) slot->routeId = 0;
    slot = ve;
    ve->routeId = route->type;
}
}  // namespace

bool DataSysUser::AssignPilot2Route(const std::shared_ptr<PBViewEmployee>& ve, const std::shared_ptr<PBRoute>& route,
                                    int32_t crewIdx, bool) {
    Assign(ve, route, crewIdx, true);
    return true;
}

bool DataSysUser::AssignHostress2Route(const std::shared_ptr<PBViewEmployee>& ve, const std::shared_ptr<PBRoute>& route,
                                       int32_t crewIdx, bool) {
    Assign(ve, route, crewIdx, false);
    return true;
}

void DataSysUser::RecoverAllCrewFatigue() {
    for (auto& e : Company().allEmployees)
        if (e) e->curMood = e->maxMood;
}
