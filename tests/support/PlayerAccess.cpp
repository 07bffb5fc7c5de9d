/*
 * Forwards each call to the player data service, so that the tests using these functions compile
 * without its header. The overloads without a service go through Service() and need a running
 * game.
 */
#include "support/PlayerAccess.h"

#include "app/App.h"
#include "app/Game.h"
#include "model/DataSysID.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"

namespace testplayer {

// ServiceOf may give null, and this dereferences it, so the game's data systems must hold the
// service. The reference does not keep the service alive.
DataSysUser& Service() { return *ServiceOf(*App::Game()->DataMgr()); }

std::shared_ptr<DataSysUser> ServiceOf(const DataSysMgr& systems) {
    return systems.GetDataSys<DataSysUser>(DataSysID::DS_USER);
}

UserLookup Lookup() { return UserLookup(Service()); }

PBViewUser& Record() { return Record(Service()); }

PBViewCompany& Company() { return Company(Service()); }

// Needs a loaded record: viewUser is dereferenced unchecked.
PBViewUser& Record(DataSysUser& user) { return *user.viewUser; }

PBViewCompany& Company(DataSysUser& user) { return user.Company(); }

Fields FieldsOf(DataSysUser& user) {
    // The order must match the members of Fields. The three int32_t lists share a type, so
    // swapping them would still compile. These are references into the service, not copies.
    return Fields{user.viewUser,        user.existingPassengers, user.gameTimeSaved,      user.availableCommersials,
                  user.allMails,        user.flightReviews,      user.flightReviewRoutes, user.flghtReviewPassengers,
                  user.currentTaskList, user.signInRewards,      user.timeLimitPacks};
}

bool AddNewEmployee(DataSysUser& user, int32_t peopleId) { return user.AddNewEmployee(peopleId); }

void TryAddMoney(DataSysUser& user, int32_t delta, int32_t wayId) { user.TryAddMoney(delta, wayId); }

void UnlockObject(DataSysUser& user, int32_t type, int32_t level) { user.UnlockObject(type, level); }

void CreateNewGame(DataSysUser& user) { user.CreateNewGame(); }

void OnNewRouteCompleted(DataSysUser& user) { user.OnNewRouteCompleted(); }

}  // namespace testplayer
