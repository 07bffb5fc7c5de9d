// Crew counts and the moves waiting for the day change.
#include "model/PBViewCompany.h"

#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "save/SaveLoadMgr.h"

namespace {

// Counts crew by type and quality and keeps the list of pending moves between routes.
// AddCrewChangeInfo appends a move and then drops another character's move to the same slot, while
// the lookups scan that list by character or by route and crew index. People of different types
// may share a route and crew index, so PeopleType, which gives -1 for a character without a
// config, is part of what makes two moves collide.
int32_t PeopleType(int32_t characterId) {
    auto cfg = GameDesignHolder::Current().GetPeopleConfig(characterId);
    return cfg ? cfg->type : -1;
}

// Employees without a config are left out here, though PilotCount and HostressCount still count
// them, so the counts by quality may add up to less than those totals.
int32_t CountOfQuality(const PBViewCompany& c, int32_t type, int32_t quality, bool searchableOnly) {
    int32_t n = 0;
    for (const auto& e : c.allEmployees) {
        if (!e || e->type != type) continue;
        auto cfg = e->Cfg();
        if (cfg && cfg->quality == quality && (!searchableOnly || cfg->bCanSearch)) ++n;
    }
    return n;
}

}  // namespace

int32_t PBViewCompany::PilotCount() const {
    int32_t n = 0;
    for (const auto& e : allEmployees)
        if (e && e->type == 0) ++n;
    return n;
}

int32_t PBViewCompany::HostressCount() const {
    int32_t n = 0;
    for (const auto& e : allEmployees)
        if (e && e->type == 1) ++n;
    return n;
}

int32_t PBViewCompany::PilotCountOfQuality(int32_t quality, bool searchableOnly) const {
    return CountOfQuality(*this, 0, quality, searchableOnly);
}

int32_t PBViewCompany::HostressCountOfQuality(int32_t quality, bool searchableOnly) const {
    return CountOfQuality(*this, 1, quality, searchableOnly);
}

// Answers false as soon as one pilot and one hostess are both without a route. Two idle pilots and
// no idle hostess still give true.
bool PBViewCompany::IsMoreCrewNeeded() const {
    bool idlePilot = false, idleHostess = false;
    for (const auto& e : allEmployees) {
        if (!e || e->routeId != 0) continue;
        if (e->type == 0) idlePilot = true;
        if (e->type == 1) idleHostess = true;
    }
    return !(idlePilot && idleHostess);
}

void PBViewCompany::AddCrewChangeInfo(int32_t characterId, int32_t newRouteId, int32_t newRouteCrewIdx) {
    if (crewChangeInfo.IsNull()) crewChangeInfo = engine::List<std::shared_ptr<PBCrewChange>>::Empty();
    auto change = PBCrewChange::New();
    change->characterId = characterId;
    change->newRouteId = newRouteId;
    change->newRouteCrewIdx = newRouteCrewIdx;
    crewChangeInfo.Add(change);
    // A move to route 0 or below claims no slot, so several characters can hold such moves at
    // once.
    if (newRouteId <= 0) return;
    // The newer move wins the slot.
    if (auto older = GetAnyDuplicatedCrewChange(characterId, newRouteId, newRouteCrewIdx)) crewChangeInfo.Remove(older);
}

std::shared_ptr<PBViewCompany::PBCrewChange> PBViewCompany::GetAnyDuplicatedCrewChange(int32_t characterId,
                                                                                       int32_t newRouteId,
                                                                                       int32_t newRouteCrewIdx) const {
    if (crewChangeInfo.IsNull()) return nullptr;
    const int32_t kind = PeopleType(characterId);
    for (const auto& c : crewChangeInfo) {
        // The caller has already added its own move, so skipping the same character keeps the
        // search from returning that new entry.
        if (!c || c->characterId == characterId) continue;
        if (c->newRouteId == newRouteId && c->newRouteCrewIdx == newRouteCrewIdx && PeopleType(c->characterId) == kind)
            return c;
    }
    return nullptr;
}

bool PBViewCompany::RemoveCrewChangeInfo(int32_t characterId) {
    if (crewChangeInfo.IsNull()) return false;
    for (std::size_t i = 0; i < crewChangeInfo.size(); ++i) {
        if (crewChangeInfo[i] && crewChangeInfo[i]->characterId == characterId) {
            crewChangeInfo.RemoveAt(i);
            // Saved only when an entry was really removed; a character without a pending move
            // costs no save.
            SaveLoadMgr::SaveUserData(0);
            return true;
        }
    }
    return false;
}

std::shared_ptr<PBViewCompany::PBCrewChange> PBViewCompany::GetCrewChange(const PBViewEmployee& ve) const {
    if (crewChangeInfo.IsNull()) return nullptr;
    for (const auto& c : crewChangeInfo)
        if (c && c->characterId == ve.characterId) return c;
    return nullptr;
}

bool PBViewCompany::Is2ChangeJob(const PBViewEmployee& ve) const { return GetCrewChange(ve) != nullptr; }

// A result of 0 can mean no pending move or a move to route 0; Is2ChangeJob tells the two apart.
int32_t PBViewCompany::GetCrewChangeJobNewRoute(const PBViewEmployee& ve) const {
    auto c = GetCrewChange(ve);
    return c ? c->newRouteId : 0;
}

int32_t PBViewCompany::Is2ChangeJob(const PBRoute& route, int32_t crewIdx) const {
    // -2 switches the type filter off. It can't be -1, because PeopleType returns that for an
    // unknown character.
    return Is2ChangeJobOfType(route, crewIdx, -2);
}

// Returns the characterId of the first matching move, or 0 when the slot has none. The route is
// matched by its type field, which newRouteId is compared with.
int32_t PBViewCompany::Is2ChangeJobOfType(const PBRoute& route, int32_t crewIdx, int32_t peopleType) const {
    if (crewChangeInfo.IsNull()) return 0;
    for (const auto& c : crewChangeInfo) {
        if (!c || c->newRouteId != route.type || c->newRouteCrewIdx != crewIdx) continue;
        if (peopleType != -2 && PeopleType(c->characterId) != peopleType) continue;
        return c->characterId;
    }
    return 0;
}
