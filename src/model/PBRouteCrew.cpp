// The duty crew's mood loss. The least its callers need for now; the crew
// rules (skills that spare the loss) grow here.
#include "model/PBRoute.h"

#include "model/DataSysUser.h"
#include "model/ModelContext.h"

void PBRoute::DeceaseCrewMood(int32_t delta, bool byFlightDone) {
    auto* user = ModelContext::User();
    if (!user || user->Company().Level() < 2) return;
    if (auto h = CurrentHostress()) h->ChangeMood(delta);
    if (auto p = CurrentPilot()) p->ChangeMood(delta);
}
