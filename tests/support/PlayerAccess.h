#pragma once
// The running game's player data service as the screen, scene and online tests reach
// it: its records and its read-only lookups, without the service's own header, so a
// change to the service's rules rebuilds only the tests that call them. A test that
// calls the service's operations includes "model/DataSysUser.h" itself.
#include "model/GameTime.h"
#include "model/PBPassengers.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"

class DataSysUser;

namespace testplayer {

// Data system 10 of the running game.
DataSysUser& Service();
UserLookup Lookup();
PBViewUser& Record();
PBViewCompany& Company();
// The same, of a service the test holds.
PBViewUser& Record(DataSysUser& user);
PBViewCompany& Company(DataSysUser& user);

}  // namespace testplayer
