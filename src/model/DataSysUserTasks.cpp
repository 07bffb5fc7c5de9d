// Main tasks, campaign tasks, daily tasks and achievements.
#include "model/DataSysUser.h"

#include "design/AchievementConfig.h"
#include "design/DailyTaskConfig.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/MainTaskConfig.h"
#include "design/TaskCategory.h"
#include "engine/core/Log.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "model/ChangeNotices.h"
#include "model/AnalyticsHooks.h"

#include <algorithm>
#include <vector>

// Measures progress on main, campaign and daily tasks and achievements, and records which rewards
// were taken. For main tasks, GetTaskStatus gives a number that IsMainTaskDone holds against the
// row's count; GetCurrentMainTasks collects eligible rows in currentTaskStatus and cuts
// currentTaskList to three, and CheckAnyCurrentTaskNewlyDone marks finished ones and notifies the
// player. GotMainTaskReward then records the claim and rebuilds the list, which can bring up
// follow-on tasks. Claimed ids live in lists on the user, checked before each add so that none is
// stored twice.
void DataSysUser::ResetDailyTaskStatus() {
    auto& u = *viewUser;
    u.curDailyTasks = engine::List<int32_t>::Empty();
    u.dailyTaskDone = engine::List<int32_t>::Empty();
    u.dailyTaskGrandRewardGot = false;
}

int32_t DataSysUser::GetTaskStatus(const MainTaskConfig& cfg) const {
    auto& c = *viewUser->myCompany;
    // The categories up to the route lookup read param as a facility, food or city, or ignore it,
    // so they must be handled before it is used as a route type.
    if (cfg.category == TaskCategory::buildFacility) return GetContainerObjectUnlockedLevel(cfg.param);
    if (cfg.category == TaskCategory::companyLevel) return GetPlayerLevel4FunctionalityOpen();
    if (cfg.category == TaskCategory::researchFood) return c.foodsResearched.Contains(cfg.param) ? 1 : 0;
    if (cfg.category == TaskCategory::foodLineCount) return c.kitchenLines.Count();
    if (cfg.category == TaskCategory::productFood) return c.GetFoodCount(cfg.param) > 0 ? 1 : 0;
    if (cfg.category == TaskCategory::trainPilot || cfg.category == TaskCategory::trainHostress) {
        // Training tasks name the route by its end city. No such route, or no one in that post,
        // counts as level 0.
        auto r = GetRouteByCity(cfg.param);
        auto e = r ? (cfg.category == TaskCategory::trainPilot ? r->pilot : r->hostress) : nullptr;
        return e ? e->level : 0;
    }
    // From here on param is a route type, and a route the player does not own means no progress.
    auto r = GetRoute(cfg.param);
    if (!r) return 0;
    switch (cfg.category) {
        // Adding 1 makes an owned route with spot level 0 count as 1.
        case 3: return r->GetCitySpotLevel() + 1;
        // Owning the route is the whole task, and the null check above has settled that.
        case 10: return 1;
        case 11: return r->ActivatedFlightCount();
        case 14: return r->airplaneLevel;
        case 15: return r->seatLeve;
        case 16:
            // One filled food slot is enough; an id of 0 is an empty slot.
            for (int32_t id : r->foodIds)
                if (id != 0) return 1;
            return 0;
        case 17: return r->entertainmentLevel;
        case 20:
        case 21:
        case 22:
        case 23: {
            // Categories 20 to 23 map to entries 0 to 3, so 22 reads entry 2. A list too short for
            // the entry gives 0.
            const int i = cfg.category - 20;
            return i < r->cityUpgradableItems.Count() ? r->cityUpgradableItems[static_cast<std::size_t>(i)] : 0;
        }
        case 30: return r->pilot ? 1 : 0;
        case 31: return r->hostress ? 1 : 0;
        default: return 0;
    }
}

bool DataSysUser::IsMainTaskDone(const MainTaskConfig& cfg) const { return GetTaskStatus(cfg) >= cfg.count; }

bool DataSysUser::IsMainTaskRewardGot(int32_t id) const { return viewUser->mainTaskRewardGot.Contains(id); }

void DataSysUser::GetCurrentMainTasks() {
    const auto& design = GameDesignHolder::Current();
    const auto& got = viewUser->mainTaskRewardGot;
    const int32_t level = GetPlayerLevel4FunctionalityOpen();
    currentTaskStatus.Ensure();
    for (const auto& row : design.GetAllMainTasks()) {
        if (!row || !row->bOpen || got.Contains(row->id)) continue;
        // A follow-on task waits until the reward of its predecessor has been taken; merely
        // finishing that one is not enough.
        if (row->prevId > 0 && !got.Contains(row->prevId)) continue;
        // A row level of 0 means no level is required.
        if (row->level != 0 && level < row->level) continue;
        // This holds a row back only when the route exists and its spot level is too low; a
        // missing route does not.
        if (row->cityLevel > 0)
            if (auto r = GetRoute(row->param); r && r->GetCitySpotLevel() < row->cityLevel) continue;
        // Known ids keep their stored flag, so that CheckAnyCurrentTaskNewlyDone can still notice
        // the change to done. A task already fulfilled when it first appears is stored as done and
        // raises no toast.
        if (!currentTaskStatus.ContainsKey(row->id)) currentTaskStatus.Set(row->id, IsMainTaskDone(*row));
    }
    currentTaskList = decltype(currentTaskList)::Empty();
    for (const auto& [id, done] : currentTaskStatus)
        if (auto row = design.GetMainTaskConfig(id)) currentTaskList.Add(row);
    auto& v = currentTaskList.vec();
    std::stable_sort(v.begin(), v.end(),
                     [](const auto& a, const auto& b) { return MainTaskConfig::Compare(*a, *b) < 0; });
    // Only the list is cut to three. The map keeps the other eligible tasks, so they are still
    // checked for completion.
    if (v.size() > 3) v.resize(3);
}

void DataSysUser::CheckAnyCurrentTaskNewlyDone() {
    const auto& design = GameDesignHolder::Current();
    // Ids are gathered first and written back after the loop, so the map is not changed while it
    // is being walked.
    std::vector<int32_t> newlyDone;
    for (const auto& [id, done] : currentTaskStatus) {
        auto row = design.GetMainTaskConfig(id);
        if (!row || done || !IsMainTaskDone(*row)) continue;
        newlyDone.push_back(id);
        // At level 1 the task is still marked done, but without toast or tracking.
        if (GetPlayerLevel4FunctionalityOpen() > 1) {
            RulesHooks::Dialogs().ShowToast(MutiText("taskDone"));
            RulesHooks::Analytics().Track("task_complete",
                                          {{"task_id", static_cast<int64_t>(id)}, {"task_name", row->Name()}});
        }
    }
    for (int32_t id : newlyDone) currentTaskStatus.Set(id, true);
}

void DataSysUser::GotMainTaskReward(const MainTaskConfig& cfg) {
    auto& u = *viewUser;
    if (!u.mainTaskRewardGot.Contains(cfg.id)) u.mainTaskRewardGot.Add(cfg.id);
    // Nothing else here takes an id out of the map, and the rebuild below lists whatever the map
    // holds, so a claimed task would otherwise stay on show.
    currentTaskStatus.Remove(cfg.id);
    const int32_t before = u.currentAccumulateMainTaskGot;
    u.currentAccumulateMainTaskGot += 1;
    // A previous value of 9 means this is the tenth claim. The bonus call sets the counter back to
    // 0, so the next ten start afresh.
    if (before == 9) GotAccumulateMainTaskReward();
    ChangeNotices::Post(Change::Tasks);
    GetCurrentMainTasks();
}

void DataSysUser::GotAccumulateMainTaskReward() {
    viewUser->currentAccumulateMainTaskGot = 0;
    RulesHooks::Dialogs().ShowUnlockNotification(3, 5);
    TryAddMana(5, GameConfig::ManaWay::mw_mainTask);
    ChangeNotices::Post(Change::Tasks);
}

bool DataSysUser::IsAccumulateMainTaskRewardReady() const { return viewUser->currentAccumulateMainTaskGot == 10; }

int32_t DataSysUser::GetCommersialTaskStatus(const MainTaskConfig& cfg) const {
    const auto& u = *viewUser;
    switch (cfg.category) {
        // Needs no action from the player: it is done at once for a count of 1.
        case 501: return 1;
        // This and the counters below are cleared by CalcSignIn, so these tasks measure the
        // current day only.
        case 502: return u.advTimesToday;
        case 503: return u.purchaseTimesToday;
        case 504: return u.diceUsedToday;
        case 505: return u.recruitTimesToday;
        case 506: return u.diamondUsedToday;
        default: return 0;
    }
}

bool DataSysUser::IsCommersialTaskDone(const MainTaskConfig& cfg) const {
    return GetCommersialTaskStatus(cfg) >= cfg.count;
}

void DataSysUser::GotCommersialTaskReward(const MainTaskConfig& cfg, int32_t commersialCategory) {
    auto& u = *viewUser;
    if (commersialCategory != 1 && commersialCategory != 2) {
        engine::Log::Error("campaign task {} taken for unknown campaign {}", cfg.id, commersialCategory);
        return;
    }
    // Once the campaign is over, a late claim is dropped without being recorded.
    if (!IsCommersialAvailable(commersialCategory)) return;
    auto& done = commersialCategory == 1 ? u.commersialType1TaskDone : u.commersialType2TaskDone;
    if (!done.Contains(cfg.id)) done.Add(cfg.id);
}

void DataSysUser::ReseCommersial1TaskStatus() { viewUser->commersialType1TaskDone = engine::List<int32_t>::Empty(); }
void DataSysUser::ReseCommersial2TaskStatus() { viewUser->commersialType2TaskDone = engine::List<int32_t>::Empty(); }

bool DataSysUser::IsDailyTaskReady2GetReward(const DailyTaskConfig& d) const { return d.count <= 0; }
bool DataSysUser::IsDailyTaskRewardGot(const DailyTaskConfig& d) const {
    return viewUser->dailyTaskDone.Contains(d.id);
}

void DataSysUser::GotDailyTaskReward(const DailyTaskConfig& d) {
    if (!viewUser->dailyTaskDone.Contains(d.id)) viewUser->dailyTaskDone.Add(d.id);
}

int32_t DataSysUser::GetDailyTaskNumberReady2GetReward() const {
    int32_t n = 0;
    for (int32_t id : viewUser->curDailyTasks) {
        auto d = GameDesignHolder::Current().GetDailyTask(id);
        // Ids that no longer have a config are left out of the count.
        if (d && !IsDailyTaskRewardGot(*d) && d->count <= 0) ++n;
    }
    return n;
}

bool DataSysUser::IsAchievementRewardGot(const AchievementConfig& a) const {
    return viewUser->achievementDone.Contains(a.id);
}

void DataSysUser::GotAchievementReward(const AchievementConfig& a) {
    if (!viewUser->achievementDone.Contains(a.id)) viewUser->achievementDone.Add(a.id);
}

int32_t DataSysUser::GetAchievementNumberReady2GetReward() const {
    int32_t n = 0;
    for (const auto& a : GameDesignHolder::Current().GetAllAchievement())
        if (a && !IsAchievementRewardGot(*a) && a->count <= 0) ++n;
    return n;
}

int32_t DataSysUser::GetAchievementNumberReady2GetRewardByTab(int32_t tab) const {
    int32_t n = 0;
    for (const auto& a : GameDesignHolder::Current().GetAllAchievement())
        if (a && a->tab == tab && !IsAchievementRewardGot(*a) && a->count <= 0) ++n;
    return n;
}

void DataSysUser::Check2ShowNewAchievementNotification(int32_t type, int32_t delta, int32_t param) {
    for (const auto& a : GameDesignHolder::Current().GetAllAchievement()) {
        if (!a || a->category != type || a->param != param || IsAchievementRewardGot(*a)) continue;
        // Matches counts from 1 up to delta: with delta 3, an achievement with count 3 qualifies
        // and one with count 4 does not.
        if (a->count < 1 || a->count > delta) continue;
        RulesHooks::Dialogs().ShowCompeleteToast(MutiText("sys_hint_achievementDone") + a->Name());
        // Stops at the first match, so one call shows at most one toast.
        return;
    }
}
