/*
 * Sets up the player data service with empty collections and a fresh player record, and opens game
 * functions by company level. The constructor also installs two lookups through which the design
 * data asks about routes and finished tasks. Those lookups find the service through ModelContext,
 * so they are not tied to the instance that installed them.
 */
#include "model/DataSysUser.h"

#include "design/DesignRuntime.h"
#include "design/MainTaskConfig.h"
#include "design/GameDesignHolder.h"
#include "model/ModelContext.h"
#include "model/RulesHooks.h"
#include "model/ChangeNotices.h"

DataSysUser::DataSysUser(int32_t id) : DataSys(id) {
    // Collections missing from this list keep their default state. One is availableCommersials,
    // whose null state is what IsCommersialInfoInitialized tests for.
    allMails = decltype(allMails)::Empty();
    flightReviews = engine::List<int32_t>::Empty();
    flightReviewRoutes = engine::List<int32_t>::Empty();
    flghtReviewPassengers = engine::List<int32_t>::Empty();
    currentTaskStatus = decltype(currentTaskStatus)::Empty();
    currentTaskList = decltype(currentTaskList)::Empty();
    ecpms = decltype(ecpms)::Empty();
    maxInterstitialAdTimesPerDay = decltype(maxInterstitialAdTimesPerDay)::Empty();
    saveSlots = decltype(saveSlots)::Empty();
    viewUser = PBViewUser::New();
    // Company() dereferences the record and its company without a test, so both are created here
    // before the calls below.
    viewUser->myCompany = PBViewCompany::New();
    existingPassengers = PBPassengers::New();
    CreateRewardList();
    RrefreshRewardAvailablilities(false);
    // Skill ranges bound to a route read the route of whichever service is current.
    if (!DesignRuntime::findCompanyRoute)
        DesignRuntime::findCompanyRoute = [](int32_t routeId, DesignRuntime::CompanyRoute& out) {
            auto* user = ModelContext::User();
            auto r = user && routeId > 0 ? user->GetRoute(routeId) : nullptr;
            // False covers a missing service, an id of zero or less and an unknown route; out is
            // then left untouched.
            if (!r) return false;
            out.type = r->type;
            out.level = r->level;
            out.weather = r->cityWeather;
            out.airplaneLevel = r->airplaneLevel;
            // Replaces whatever the caller's list held with a copy, so later changes to the
            // route's food do not reach it.
            out.foodIds.assign(r->foodIds.begin(), r->foodIds.end());
            return true;
        };
    // Main tasks sort done ones first by the progress of whichever service is current.
    if (!DesignRuntime::isMainTaskDone)
        DesignRuntime::isMainTaskDone = [](const MainTaskConfig& task) {
            // Without a current service each task counts as not done.
            auto* user = ModelContext::User();
            return user && user->IsMainTaskDone(task);
        };
}

void DataSysUser::UnlockAllFunctionalities() {
    auto& u = *viewUser;
    u.bNewRoute = u.bConstruction = u.bFood = u.bReview = u.bStaff = u.bCityDetail = true;
    u.bCafe = u.bAdv2Mana = u.bDailyTasks = u.bSignIn = u.bLottery = true;
}

namespace {

// The player-record flag that a function-unlock id sets; null for other ids.
bool* FunctionFlag(PBViewUser& u, int32_t functionId) {
    switch (functionId) {
        case 1: return &u.bCafe;
        case 2: return &u.bAdv2Mana;
        case 3: return &u.bDailyTasks;
        case 4: return &u.bSignIn;
        case 5: return &u.bLottery;
        case 11: return &u.bNewRoute;
        case 12: return &u.bConstruction;
        case 13: return &u.bFood;
        case 14: return &u.bStaff;
        case 15: return &u.bReview;
        case 16: return &u.bCityDetail;
        default: return nullptr;
    }
}

}  // namespace

void DataSysUser::CheckGameFunctionalities() {
    int32_t level = GetPlayerLevel4FunctionalityOpen();
    for (const auto& row : GameDesignHolder::Current().GetAllUnlockInfo()) {
        // A row at the player's own level opens: at level 5, rows for 5 pass and rows for 6 are
        // skipped.
        if (!row || row->level > level) continue;
        // Flags are only ever set here, so a function opened earlier, for example by
        // UnlockAllFunctionalities, stays open at a lower level. Ids without a flag are passed
        // over.
        if (bool* flag = FunctionFlag(*viewUser, row->functionId)) *flag = true;
    }
}

int32_t DataSysUser::GetPlayerLevel4FunctionalityOpen() const {
    // A missing record or company counts as level 0, so the unlock check can run without either
    // test of its own.
    return viewUser && viewUser->myCompany ? viewUser->myCompany->Level() : 0;
}

void DataSysUser::RefreshResBar() {
    // In other states nothing is posted, and the change is not kept for later.
    int32_t state = ActiveStateId();
    if (state == 5 || state == 7) ChangeNotices::Post(Change::Resources);
}
