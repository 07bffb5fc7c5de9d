// Crew: recruiting and drawing people, hiring, assigning, moving and firing,
// the day change's moves, rotation and mood recovery, and the fatigue advert.
#include "model/DataSysUser.h"

#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "engine/core/Log.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "model/ChangeNotices.h"
#include "model/AnalyticsHooks.h"
#include "save/SaveLoadMgr.h"

#include <vector>

namespace {

// Moves people through their whole employment: TryRecruit charges and draws a candidate,
// AddNewEmployee puts one on the staff list, and the assign and fire calls change routes. Someone
// on duty is not moved at once; the wish is recorded in crewChangeInfo, and ApplyCrewChanges
// carries it out at the day change. In such a record a positive route id means a move, 0 means off
// the route and -1 means fired. Each employee's routeId and the slots of the routes describe the
// same fact, so both have to change together.
constexpr int32_t kUnlockTrainBook1 = 4;
constexpr int32_t kUnlockTrainBook2 = 5;
// A draw that keeps hitting employed people gives up after this many tries and
// takes the last one; the stock check makes that a guard against bad data only.
constexpr int kMaxRedraws = 10000;

}  // namespace

// A linear scan of the staff list; null means nobody with that id is employed.
std::shared_ptr<PBViewEmployee> DataSysUser::GetEmployeeByPeopleId(int32_t peopleId) const {
    for (const auto& e : Company().allEmployees)
        if (e && e->characterId == peopleId) return e;
    return nullptr;
}

bool DataSysUser::AddNewEmployee(int32_t peopleId) {
    auto cfg = GameDesignHolder::Current().GetPeopleConfig(peopleId);
    // A person can be employed once, so a second hire of the same id is refused, as is an id
    // without a design entry.
    if (!cfg || IsEmployeeAlreadyRecruited(peopleId)) return false;
    auto e = PBViewEmployee::New();
    e->characterId = peopleId;
    e->eName = cfg->Name();
    e->maxMood = cfg->stemina;
    // Mood starts full, and maxMood has to be set before this line because MaxMood() is read from
    // the same record.
    e->curMood = e->MaxMood();
    e->routeId = 0;
    e->type = cfg->type;
    e->level = 1;
    Company().allEmployees.Add(e);
    return true;
}

// A false result does not always mean refusal: for someone on duty the dismissal is recorded for
// the day change and saved, and they stay employed until then.
bool DataSysUser::FireEmployee(const std::shared_ptr<PBViewEmployee>& ve) {
    if (!ve) {
        engine::Log::Error("FireEmployee: no employee");
        return false;
    }
    auto& c = Company();
    if (ve->IsOnDuty()) {
        c.AddCrewChangeInfo(ve->characterId, -1, 0);
        SaveLoadMgr::SaveUserData(0);
        return false;
    }
    // Every slot that still names the person is emptied, so no crew keeps a fired member.
    for (const auto& r : c.allRoutes)
        if (r) r->RemoveCrew(ve);
    ve->routeId = 0;
    c.allEmployees.Remove(ve);
    SaveLoadMgr::SaveUserData(0);
    return true;
}

namespace {

// Shared by pilots and hostesses. A null route takes the person off their present one. The return
// value says only that the request was accepted, since it may have been recorded for the day
// change instead of carried out.
bool AssignNow(DataSysUser& user, const std::shared_ptr<PBViewEmployee>& ve, const std::shared_ptr<PBRoute>& route,
               int32_t crewIdx, bool bForceNextDay, bool hostess) {
    if (!ve) {
        engine::Log::Error("Assign to route: no employee");
        return false;
    }
    if (ve->IsOnDuty() || bForceNextDay) {
        // Route 0 in the record stands for no route, which ApplyCrewChanges reads as taking the
        // person off.
        user.Company().AddCrewChangeInfo(ve->characterId, route ? route->type : 0, crewIdx);
    } else {
        if (auto from = ve->routeId > 0 ? user.GetRoute(ve->routeId) : nullptr) {
            if (hostess) {
                // Both shifts are cleared because the employee record names the route but not the
                // slot.
                from->RemoveHostress(ve, 0);
                from->RemoveHostress(ve, 1);
            } else {
                from->RemovePilot(ve, 0);
                from->RemovePilot(ve, 1);
            }
        }
        // Reset before the new assignment, so a null route leaves the person unassigned.
        ve->routeId = 0;
        if (route) {
            if (hostess) route->AssignHostress(ve, crewIdx);
            else route->AssignPilot(ve, crewIdx);
        }
    }
    // Runs for recorded moves as well as immediate ones, so tasks are checked after either.
    user.CheckAnyCurrentTaskNewlyDone();
    return true;
}

}  // namespace

bool DataSysUser::AssignPilot2Route(const std::shared_ptr<PBViewEmployee>& ve, const std::shared_ptr<PBRoute>& route,
                                    int32_t crewIdx, bool bForceNextDay) {
    return AssignNow(*this, ve, route, crewIdx, bForceNextDay, false);
}

bool DataSysUser::AssignHostress2Route(const std::shared_ptr<PBViewEmployee>& ve, const std::shared_ptr<PBRoute>& route,
                                       int32_t crewIdx, bool bForceNextDay) {
    return AssignNow(*this, ve, route, crewIdx, bForceNextDay, true);
}

bool DataSysUser::IsAnyStaffMoodLow() const {
    for (const auto& e : Company().allEmployees)
        if (e && e->GetMoodLevel() <= 1) return true;
    return false;
}

int32_t DataSysUser::GetStaffCount(int32_t quality) const {
    int32_t n = 0;
    for (const auto& e : Company().allEmployees) {
        if (!e) continue;
        // A person whose design entry is gone has no quality and is left out of the count.
        auto cfg = e->Cfg();
        if (cfg && cfg->quality == quality) ++n;
    }
    return n;
}

// The price rises with staff and level. With 10 employees, level 5 gives 50 * 10 = 500 and level 6
// gives 100 * 10 = 1000. Up to level 4 it is 50 per head, and free while the company has fewer
// than four routes.
int32_t DataSysUser::GetRecruitPrice() const {
    const auto& c = Company();
    const int32_t n = c.allEmployees.Count();
    const int32_t L = c.Level();
    if (L > 4) return (50 * L - 200) * n;
    return c.allRoutes.Count() < 4 ? 0 : 50 * n;
}

// Charges for a draw and returns the candidate without hiring; AddNewEmployee does that. The
// method doubles as the quality drawn: 0 costs cash, 1 and 2 cost mana at their own prices. An
// unknown method or a failed payment check returns null before anything is drawn or counted.
std::shared_ptr<PeopleConfig> DataSysUser::TryRecruit(int32_t type, int32_t method, bool noCost, bool forceNew) {
    // Both balances are read before payment, so the analytics event reports what the player had
    // when deciding.
    const int32_t manaBefore = viewUser->mana;
    const int64_t cashBefore = Company().Cash();
    bool save = false;
    switch (method) {
        case 0:
            if (!noCost) {
                const int32_t price = GetRecruitPrice();
                if (!CheckEnoughMoney(price)) return nullptr;
                TryUseMoney(price, GameConfig::CoinCostWay::ccw_other, false);
            }
            save = true;
            break;
        case 1:
        case 2:
            if (!noCost) {
                const int32_t price = method == 1 ? GameConfig::manaCost4Recruit2 : GameConfig::manaCost4Recruit;
                if (!CheckEnoughMana(price)) return nullptr;
                TryUseMana(price);
                save = true;
            }
            break;
        default: return nullptr;
    }
    auto person = GetRandomNewEmployee(type, method, forceNew, false);
    viewUser->recruitTimesToday += 1;
    RulesHooks::Analytics().LogEvent("tryRecruit",
                                     {{"type", std::to_string(type)},
                                      {"quality", std::to_string(method)},
                                      {"currentDiamond", std::to_string(manaBefore)},
                                      {"currentMoney", std::to_string(cashBefore)},
                                      {"level", std::to_string(Company().Level())},
                                      {"currentDay", std::to_string(viewUser->loginDayz)}});
    // Paying already saves, but the draw changes the daily and duplicate counters afterwards, so
    // they need this second save.
    if (save) SaveLoadMgr::SaveUserData(0);
    return person;
}

// Picks a candidate in three stages: a fixed person for companies with one to three routes, a
// check of whether anyone new is left, then a random draw that may be repeated. Duplicates are a
// normal outcome for larger companies, and the caller deals with them.
std::shared_ptr<PeopleConfig> DataSysUser::GetRandomNewEmployee(int32_t type, int32_t quality, bool bForceNew,
                                                                bool bReturnNullWhenNoMoreByForceNew) {
    const auto& holder = GameDesignHolder::Current();
    auto& c = Company();
    const bool hostess = type == 1;
    if (!bForceNew) {
        // The first recruits of a young company are fixed.
        const int32_t r = c.allRoutes.Count();
        int32_t fixed = 0;
        // The pick follows the route count. With three routes and a single hostess on staff the
        // second-route pick is offered again, otherwise the next one is. The pilot line below
        // works the same way.
        if (hostess) fixed = r == 1 ? 12029 : r == 2 ? 12009 : r == 3 ? (c.HostressCount() == 1 ? 12009 : 12025) : 0;
        else fixed = r == 1 ? 11010 : r == 2 ? 11002 : r == 3 ? (c.PilotCount() == 1 ? 11002 : 11021) : 0;
        if (fixed != 0)
            if (auto cfg = holder.GetPeopleConfig(fixed)) return cfg;
    }
    const int32_t n = c.allEmployees.Count();
    bool pity = false;
    // Three duplicates counted since the last reset force a fresh face on the next draw that gets
    // this far. The counter is cleared here, before it is known whether anyone new remains.
    if (quality >= 0 && viewUser->pseudoRandom_recruitTimes >= 3) {
        pity = true;
        viewUser->pseudoRandom_recruitTimes = 0;
    }
    const int32_t a = hostess ? c.HostressCountOfQuality(quality, true) : c.PilotCountOfQuality(quality, true);
    const int32_t stock = holder.GetCountOfPeople(quality, type);
    // Equal counts mean nobody new is left in this quality. Callers that did not ask for null get
    // a duplicate instead.
    if (a == stock && bReturnNullWhenNoMoreByForceNew) return nullptr;
    auto draw = [&] {
        return hostess ? holder.GetRandomHostressConfig(quality) : holder.GetRandomPilotConfig(quality);
    };
    auto person = draw();
    // The redraw is skipped when the stock is used up, as it could not succeed. Otherwise
    // companies with fewer than 20 staff, forced draws and the three-duplicate rule all insist on
    // someone new.
    if (a != stock && (n < 20 || bForceNew || pity)) {
        for (int i = 0; person && IsEmployeeAlreadyRecruited(person->id) && i < kMaxRedraws; ++i) person = draw();
    }
    if (person && IsEmployeeAlreadyRecruited(person->id) && quality >= 0) viewUser->pseudoRandom_recruitTimes += 1;
    return person;
}

// Uses the same count comparison as GetRandomNewEmployee, so the two must change together.
bool DataSysUser::CanGetNewEmployee(int32_t type, int32_t quality) const {
    const auto& c = Company();
    const int32_t a = type == 1 ? c.HostressCountOfQuality(quality, true) : c.PilotCountOfQuality(quality, true);
    return a != GameDesignHolder::Current().GetCountOfPeople(quality, type);
}

// Compensation for drawing someone already employed. Method 0 gives 5 energy, which may exceed the
// cap; method 1 gives one book and the others three. The book kind is the recruit type plus one,
// so type 1 with method 2 yields three books of kind 2.
void DataSysUser::OnFindDuplicatedEmployee(int32_t method, int32_t recruitType) {
    if (method == 0) {
        IncreaseEnergy(5, false);
        RulesHooks::Dialogs().ShowGetRewardVfx(3, 5);
        return;
    }
    const int32_t books = method == 1 ? 1 : 3;
    AddTrainBook(books, recruitType + 1);
    RulesHooks::Dialogs().ShowUnlockNotification(recruitType == 0 ? kUnlockTrainBook1 : kUnlockTrainBook2, books);
}

void DataSysUser::OnConfirmTry2Recruit() {
    RulesHooks::Dialogs().ShowFireworks(true);
    ChangeNotices::Post(Change::StaffRecruitAsked);
}

// Uses up one advert recovery without checking that any is left, and does not save; both are up to
// the caller.
void DataSysUser::RecoverAllCrewFatigue() {
    for (const auto& e : Company().allEmployees)
        if (e) e->ChangeMood(999);
    viewUser->timesLeftForAdv2RecoverFatigue -= 1;
    RulesHooks::Dialogs().ShowNPCDialog(MutiText("allFatigueRecovered"), 0, nullptr);
}

// The moves recorded for the day change, in order. A person no longer employed
// is skipped; one who takes a slot displaces its holder, who is then off the route.
void DataSysUser::ApplyCrewChanges() {
    auto& c = Company();
    if (c.crewChangeInfo.IsNull()) return;
    // Works on a copy, because FireEmployee can add to the recorded list during the walk.
    const auto changes = c.crewChangeInfo.vec();
    for (const auto& change : changes) {
        if (!change) continue;
        auto e = GetEmployeeByPeopleId(change->characterId);
        if (!e) continue;
        // The old slot is released before the new one is filled, so a move between shifts of one
        // route does not leave the person in both.
        if (auto from = e->routeId > 0 ? GetRoute(e->routeId) : nullptr) from->RemoveCrew(e);
        e->routeId = 0;
        if (change->newRouteId < 0) {
            FireEmployee(e);
            continue;
        }
        if (change->newRouteId == 0) continue;
        auto to = GetRoute(change->newRouteId);
        if (!to) continue;
        auto cfg = e->Cfg();
        // Type 1 goes to the hostess slots; any other type, or a missing design entry, goes to the
        // pilot slots.
        if (cfg && cfg->type == 1) to->AssignHostress(e, change->newRouteCrewIdx);
        else to->AssignPilot(e, change->newRouteCrewIdx);
    }
    c.crewChangeInfo.Clear();
}

// Decides which crew flies next. A full second shift moves up when the first is wholly empty, and
// stays on that route, so routeId needs no change. The index then alternates 0, 1, 0 only while
// all four slots are filled; with a gap it keeps its value.
void DataSysUser::RotateCrews() {
    for (const auto& r : Company().allRoutes) {
        if (!r) continue;
        if (r->pilot2 && r->hostress2 && !r->pilot && !r->hostress) {
            r->pilot = r->pilot2;
            r->hostress = r->hostress2;
            r->pilot2 = nullptr;
            r->hostress2 = nullptr;
            r->currentCrewIdx = 0;
        }
        if (r->pilot && r->hostress && r->pilot2 && r->hostress2) r->currentCrewIdx = r->currentCrewIdx == 1 ? 0 : 1;
    }
}

void DataSysUser::RecoverOffDutyCrewMood() {
    for (const auto& e : Company().allEmployees)
        if (e && !e->IsOnDuty()) e->ChangeMood(e->GetMoodRecover());
}
