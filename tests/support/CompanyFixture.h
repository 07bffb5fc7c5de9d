#pragma once
// A mid-game company for tests: several routes with flights and both crews,
// employees shared between routes and the employee list, kitchen lines, storage
// grids, airport objects, day records and a passenger registry.
#include "model/GameTime.h"
#include "model/PBPassengers.h"
#include "model/PBViewUser.h"

#include <memory>

namespace fixture {

std::shared_ptr<PBViewUser> MidGameUser();
std::shared_ptr<PBPassengers> MidGamePassengers();
std::shared_ptr<GameTime> MidGameTime();

}  // namespace fixture
