// A route's crew slots and the duty crew's mood loss.
#include "model/PBRoute.h"

#include "app/SysUtil.h"
#include "design/SkillEffectType.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"

namespace {

// Compares pointers, so it looks for this very employee object in any of the four seats.
bool Holds(const PBRoute& r, const std::shared_ptr<PBViewEmployee>& e) {
    return r.pilot == e || r.hostress == e || r.pilot2 == e || r.hostress2 == e;
}

// The newcomer must be in the slot before Holds is asked; otherwise the displaced person would
// still be found there and keep the route. A null ve just empties the slot.
void Seat(PBRoute& r, std::shared_ptr<PBViewEmployee>& slot, const std::shared_ptr<PBViewEmployee>& ve) {
    auto displaced = slot;
    slot = ve;
    if (ve) ve->routeId = r.type;
    // Whoever sat there is off this route now, unless it still holds another of its slots.
    if (displaced && displaced != ve && displaced->routeId == r.type && !Holds(r, displaced)) displaced->routeId = 0;
}

// Acts only if ve sits in this slot, so a call for the wrong seat changes nothing.
void Unseat(std::shared_ptr<PBViewEmployee>& slot, const std::shared_ptr<PBViewEmployee>& ve) {
    if (!ve || slot != ve) return;
    slot = nullptr;
    ve->routeId = 0;
}

}  // namespace

void PBRoute::AssignPilot(const std::shared_ptr<PBViewEmployee>& ve, int32_t crewIdx) {
    Seat(*this, crewIdx == 1 ? pilot2 : pilot, ve);
}

void PBRoute::AssignHostress(const std::shared_ptr<PBViewEmployee>& ve, int32_t crewIdx) {
    Seat(*this, crewIdx == 1 ? hostress2 : hostress, ve);
}

void PBRoute::RemovePilot(const std::shared_ptr<PBViewEmployee>& ve, int32_t crewIdx) {
    Unseat(crewIdx == 1 ? pilot2 : pilot, ve);
}

void PBRoute::RemoveHostress(const std::shared_ptr<PBViewEmployee>& ve, int32_t crewIdx) {
    Unseat(crewIdx == 1 ? hostress2 : hostress, ve);
}

// One person can hold several seats of the route, so all four are tried.
void PBRoute::RemoveCrew(const std::shared_ptr<PBViewEmployee>& ve) {
    Unseat(pilot, ve);
    Unseat(hostress, ve);
    Unseat(pilot2, ve);
    Unseat(hostress2, ve);
}

// Only the crew on duty is affected, and nobody is while the company is below level 2.
void PBRoute::DeceaseCrewMood(int32_t delta, bool byFlightDone) {
    auto user = UserLookup::Current();
    if (!user || user->Company().Level() < 2) return;
    for (const auto& e : {CurrentHostress(), CurrentPilot()}) {
        if (!e) continue;
        // The skill is the percent chance to be spared.
        const int32_t a = static_cast<int32_t>(e->GetSkillEffectValue(SkillEffectType::moodDown));
        // A skill of 30 leaves a 70 percent chance that the mood changes. At 0 or less no die is
        // thrown and it changes every time.
        if (a <= 0 || SysUtil::Dice(100 - a)) e->ChangeMood(delta);
    }
}
