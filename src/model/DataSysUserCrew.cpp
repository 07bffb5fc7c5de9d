// Crew at the day change: pending moves, crew rotation and the off-duty mood
// recovery. Skills, couples and the firing rules grow here with the crew rules.
#include "model/DataSysUser.h"

#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"

namespace {

void LeaveSlots(PBRoute& r, const std::shared_ptr<PBViewEmployee>& e) {
    if (r.pilot == e) r.pilot = nullptr;
    if (r.hostress == e) r.hostress = nullptr;
    if (r.pilot2 == e) r.pilot2 = nullptr;
    if (r.hostress2 == e) r.hostress2 = nullptr;
}

}  // namespace

void DataSysUser::ApplyCrewChanges() {
    auto& c = Company();
    if (c.crewChangeInfo.IsNull()) return;
    for (const auto& change : c.crewChangeInfo) {
        if (!change) continue;
        std::shared_ptr<PBViewEmployee> e;
        for (const auto& x : c.allEmployees)
            if (x && x->characterId == change->characterId) e = x;
        if (!e) continue;  // fired already
        if (auto from = GetRoute(e->routeId)) LeaveSlots(*from, e);
        e->routeId = 0;
        if (change->newRouteId < 0) {
            int idx = c.allEmployees.IndexOf(e);
            if (idx >= 0) c.allEmployees.RemoveAt(static_cast<std::size_t>(idx));
            continue;
        }
        auto to = change->newRouteId > 0 ? GetRoute(change->newRouteId) : nullptr;
        if (!to) continue;
        auto cfg = GameDesignHolder::Current().GetPeopleConfig(e->characterId);
        const bool hostess = cfg ? cfg->type == 1 : e->type == 1;
        const bool crew1 = change->newRouteCrewIdx == 1;
        auto& slot = hostess ? (crew1 ? to->hostress2 : to->hostress) : (crew1 ? to->pilot2 : to->pilot);
        if (slot && slot != e) slot->routeId = 0;
        slot = e;
        e->routeId = to->type;
    }
    c.crewChangeInfo.Clear();
}

void DataSysUser::RotateCrews() {
    for (const auto& r : Company().allRoutes) {
        if (!r) continue;
        if (r->pilot2 && r->hostress2 && !r->pilot && !r->hostress) {
            r->pilot = r->pilot2;
            r->hostress = r->hostress2;
            r->pilot2 = nullptr;
            r->hostress2 = nullptr;
            r->currentCrewIdx = 0;
        }
        if (r->pilot && r->hostress && r->pilot2 && r->hostress2) r->currentCrewIdx = r->currentCrewIdx == 1 ? 0 : 1;
    }
}

void DataSysUser::RecoverOffDutyCrewMood() {
    for (const auto& e : Company().allEmployees) {
        if (!e) continue;
        auto r = e->routeId > 0 ? GetRoute(e->routeId) : nullptr;
        const bool onDuty = r && (r->CurrentPilot() == e || r->CurrentHostress() == e);
        if (!onDuty) e->ChangeMood(e->GetMoodRecover());
    }
}
