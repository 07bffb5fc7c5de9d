// The airport scene's walkers and a game installed from elsewhere.
#include "model/DataSysUser.h"

// Hands out passenger ids and swaps in a whole set of records, both leaving existingPassengers
// non-null because a missing list is replaced by a new one.
uint32_t DataSysUser::NewScenePassengerId() {
    if (!existingPassengers) existingPassengers = PBPassengers::New();
    return existingPassengers->CreateId();
}

void DataSysUser::InstallRecords(std::shared_ptr<PBViewUser> vu, std::shared_ptr<GameTime> gt,
                                 std::shared_ptr<PBPassengers> p) {
    viewUser = std::move(vu);
    existingPassengers = p ? std::move(p) : std::make_shared<PBPassengers>();
    gameTimeSaved = std::move(gt);
}
