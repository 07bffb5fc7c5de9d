/*
 * Loads a bench's seats, poses an arriving passenger on its seat and answers clicks. A passenger
 * takes a seat in Go2QueuePoint, and ArriveQueuePoint later looks that seat up by passenger. The
 * three lists read from the properties are matched by seat index.
 */
#include "scene/BenchObj.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "model/UserLookup.h"
#include "scene/MovingChar.h"
#include "scene/SceneProps.h"

#include <glm/geometric.hpp>

void BenchObj::ReadProps(const engine::PropertyBag& p) {
    passengerProcessorObj::ReadProps(p);
    sitPlaces = SceneProps::Transforms(p, "sitPlaces");
    entrance2SitPlances = SceneProps::Transforms(p, "entrance2SitPlances");
    sitPlaceSuiteCaseLeft = SceneProps::Bools(p, "sitPlaceSuiteCaseLeft");
    InitSeats();
}

void BenchObj::ArriveQueuePoint(int32_t, MovingChar* people) {
    // The seat is found from the passenger, not from the queue index, which is ignored; a
    // passenger without a seat is left where it stands.
    const int32_t seat = SeatOf(people);
    if (seat < 0 || !sitPlaces[seat]) return;
    engine::Transform* approach =
        seat < static_cast<int32_t>(entrance2SitPlances.size()) ? entrance2SitPlances[seat] : nullptr;
    const engine::Vector3 d = approach ? approach->position() - sitPlaces[seat]->position() : engine::Vector3(0.0f);
    // The passenger faces from the seat towards its approach point: approach (3, 0, 0) and seat
    // (1, 0, 0) give (2, 0, 0). With no approach point, or one within 1e-5 of the seat, there is
    // no usable direction and zero is passed.
    people->ChangeForward(glm::length(d) <= 1e-5f ? engine::Vector3(0.0f) : d);
    people->transform()->SetPosition(sitPlaces[seat]->position());
    people->ModifySuiteCasePos(seat < static_cast<int32_t>(sitPlaceSuiteCaseLeft.size()) &&
                               sitPlaceSuiteCaseLeft[seat]);
}

// A bench has no detail screen: past the shop's early checks it opens the build list, built or not.
void BenchObj::DoClick() {
    if (ClickRefused()) return;
    auto user = UserLookup::Current();
    if (!user || !user->CanShowBtns()) return;
    Game* g = App::Instance() ? App::Game() : nullptr;
    if (g && g->GUIFrameMgr()) g->GUIFrameMgr()->Active(GUIFrameID::AirPortFrame);
}
