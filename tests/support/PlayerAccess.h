#pragma once
// The running game's player data service as the screen, scene and online tests reach
// it: its records, its read-only lookups, the fields a test sets the stage with and the
// few operations that set a company up, without the service's own header, so a change
// to the service's rules rebuilds only the tests that call them. A test that drives the
// service's rules includes "model/DataSysUser.h" itself.
#include "model/GameTime.h"
#include "model/PBPassengers.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"

#include "engine/core/Containers.h"

#include <cstdint>
#include <memory>

class DataSysMgr;
class DataSysUser;
class MainTaskConfig;
struct CommersialInfo;
struct MailData;
struct SignInRewardItemStatus;
struct TimeLimitPack;

namespace testplayer {

// Data system 10 of the running game.
DataSysUser& Service();
// Data system 10 of these data systems, or null.
std::shared_ptr<DataSysUser> ServiceOf(const DataSysMgr& systems);
UserLookup Lookup();
PBViewUser& Record();
PBViewCompany& Company();
// The same, of a service the test holds.
PBViewUser& Record(DataSysUser& user);
PBViewCompany& Company(DataSysUser& user);

// The service's own fields that a test sets the stage with, writable (UserLookup
// hands the same fields out read-only).
struct Fields {
    std::shared_ptr<PBViewUser>& viewUser;
    std::shared_ptr<PBPassengers>& existingPassengers;
    std::shared_ptr<GameTime>& gameTimeSaved;
    engine::List<std::shared_ptr<CommersialInfo>>& availableCommersials;
    engine::List<std::shared_ptr<MailData>>& allMails;
    engine::List<int32_t>& flightReviews;
    engine::List<int32_t>& flightReviewRoutes;
    engine::List<int32_t>& flghtReviewPassengers;
    engine::List<std::shared_ptr<MainTaskConfig>>& currentTaskList;
    engine::List<std::shared_ptr<SignInRewardItemStatus>>& signInRewards;
    engine::List<std::shared_ptr<TimeLimitPack>>& timeLimitPacks;
};
Fields FieldsOf(DataSysUser& user);

// The service's operations that screen and scene tests set a company up with.
bool AddNewEmployee(DataSysUser& user, int32_t peopleId);
void TryAddMoney(DataSysUser& user, int32_t delta, int32_t wayId);
void UnlockObject(DataSysUser& user, int32_t type, int32_t level);
void CreateNewGame(DataSysUser& user);
void OnNewRouteCompleted(DataSysUser& user);

}  // namespace testplayer
