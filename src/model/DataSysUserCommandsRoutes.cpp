// Route crews and flights as the route detail sets them.
#include "model/DataSysUser.h"
#include "model/PBFlight.h"
#include "model/PBRoute.h"

// Puts a crew member into one of a route's two shifts and empties the other, so the pair never
// holds both; kind 12003 picks the pilot slots, and other kinds the hostess slots.
void DataSysUser::SetFlightActive(PBFlight& flight, bool active) { flight.bActivated = active; }

void DataSysUser::MoveCrewToShift(PBRoute& route, int32_t kind, int32_t shift, std::shared_ptr<PBViewEmployee> member) {
    auto& first = kind == 12003 ? route.pilot : route.hostress;
    auto& second = kind == 12003 ? route.pilot2 : route.hostress2;
    if (shift == 2) {
        first = nullptr;
        second = std::move(member);
    } else {
        second = nullptr;
        first = std::move(member);
    }
}
