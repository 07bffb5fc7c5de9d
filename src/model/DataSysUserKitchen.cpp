// Kitchen lines, food research, the production speed-up and the storage
// operations of the food screen.
#include "model/GuideHooks.h"
#include "model/DataSysUser.h"

#include "design/FoodConfig.h"
#include "design/ObjectTypes.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "engine/core/Log.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "model/ChangeNotices.h"
#include "model/ModelContext.h"
#include "model/AnalyticsHooks.h"
#include "save/SaveLoadMgr.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Runs food production, food research, the production speed-up and the storage upgrades on the
// company's data. Kitchen lines collect seconds while the game runs and are credited in one
// calculation for time spent away. Research goes from StartResearchFood through the check polled
// each second to OnResearchFoodCompleted, and the speed-up has the same start, check and finish.
// Buying a line or an upgrade tests the design row, the level and the money first, and only then
// pays, changes the data and saves.
constexpr int64_t kTicks = 10000000;  // date-time ticks per second

// Null when the design has no such row, which the callers take as nothing further to buy.
std::shared_ptr<ObjectLevelConfig> Row(int32_t type, int32_t level) {
    return GameDesignHolder::Current().GetObjectLevelConfig(type, level);
}

}  // namespace

void DataSysUser::UpdateKitchenTime(float seconds) {
    for (const auto& line : Company().kitchenLines) {
        if (!line || line->foodId == 0) continue;
        line->timeAccumulated += seconds;
        // At most one dish per call, however many seconds came in, and only once the time is above
        // Time4OneFood, not equal to it. A full line goes on collecting time, so it can produce on
        // the first call after room appears.
        if (line->timeAccumulated > line->Time4OneFood() && !line->IsFull()) line->ProduceOne();
    }
}

void DataSysUser::KitchenWorkOffline(int32_t seconds) {
    for (const auto& line : Company().kitchenLines) {
        if (!line || line->foodId == 0) continue;
        // With 100 seconds at 30 a dish, 3 are made; a line holding 8 of at most 10 then ends at
        // 10, not 11. The sum is taken in 64 bits so a long absence cannot overflow it.
        // timeAccumulated is neither used nor changed.
        const int64_t made = static_cast<int64_t>(std::floor(static_cast<float>(seconds) / line->Time4OneFood()));
        const int64_t total = std::min<int64_t>(line->MaxCount(), int64_t{line->foodCount} + made);
        line->foodCount = static_cast<int32_t>(std::max<int64_t>(0, total));
    }
}

bool DataSysUser::AddKitchenLine(int32_t defaultFoodId, bool bCheck) {
    auto& c = Company();
    // Rows are keyed by the number of the line to be bought: a company with 2 lines asks for row
    // 3.
    auto row = Row(14003, c.kitchenLines.Count() + 1);
    if (!row) return false;
    const int32_t required = static_cast<int32_t>(row->requiredMainLv);
    // bCheck waives only the level test; the money below is needed either way.
    if (bCheck && required > c.Level()) {
        RulesHooks::Dialogs().ShowToast(
            ModelContext::Format(MutiText("needLevel"), {std::to_string(required), std::to_string(c.Level())}));
        return false;
    }
    if (!CheckEnoughMoney(row->costMoney)) return false;
    TryUseMoney(row->costMoney, GameConfig::CoinCostWay::ccw_construction, false);
    RefreshResBar();
    auto line = PBKitchenLine::New();
    // The id is the count plus one, which stays unique only as long as lines are not removed.
    line->id = c.kitchenLines.Count() + 1;
    line->level = 1;
    line->foodId = defaultFoodId;
    line->timeAccumulated = 0.0f;
    c.kitchenLines.Add(line);
    SaveLoadMgr::SaveUserData(0);
    return true;
}

std::shared_ptr<PBKitchenLine> DataSysUser::GetKitchenLineById(int32_t id) const {
    for (const auto& line : Company().kitchenLines)
        if (line && line->id == id) return line;
    return nullptr;
}

bool DataSysUser::IsAnyKitchenLineFull() const {
    for (const auto& line : Company().kitchenLines)
        if (line && line->IsFull()) return true;
    return false;
}

namespace {

// The shared path of the two storage upgrades: the next row of `type` above `level`.
bool PayStorageUpgrade(DataSysUser& user, int32_t type, int32_t level) {
    // Only tests and takes the payment. The caller raises its own level field after true, so a
    // refused upgrade has changed nothing. From level 3 it looks for row 4, and a missing row
    // means the top is reached.
    auto row = Row(type, level + 1);
    if (!row) {
        RulesHooks::Dialogs().ShowToast(ModelContext::Text("getHighestLevel"));
        return false;
    }
    const int32_t required = static_cast<int32_t>(row->requiredMainLv);
    const int32_t current = user.Company().Level();
    if (required > current) {
        RulesHooks::Dialogs().ShowToast(
            ModelContext::Format(ModelContext::Text("needLevel"), {std::to_string(required), std::to_string(current)}));
        return false;
    }
    if (!user.CheckEnoughMoney(row->costMoney)) return false;
    user.TryUseMoney(row->costMoney, GameConfig::CoinCostWay::ccw_construction, false);
    user.RefreshResBar();
    return true;
}

}  // namespace

bool DataSysUser::UpgradeFoodStorageCapacity() {
    auto& c = Company();
    if (!PayStorageUpgrade(*this, 14002, c.foodStorageLevel)) return false;
    c.foodStorageLevel += 1;
    SaveLoadMgr::SaveUserData(0);
    return true;
}

bool DataSysUser::UpgradeFoodStorageGridByMoney() {
    if (!PayStorageUpgrade(*this, ObjectType::StorageGrids, Company().foodStorageGridLevel)) return false;
    UpgradeFoodStorageGridDone();
    return true;
}

// Takes no money itself, so a direct call grants the grid for free; the paid way goes through
// UpgradeFoodStorageGridByMoney.
void DataSysUser::UpgradeFoodStorageGridDone() {
    auto& c = Company();
    c.foodStorageGridLevel += 1;
    c.UnlockFoodStorageGridByLevel();
    SaveLoadMgr::SaveUserData(0);
}

bool DataSysUser::DiscardFoodStorage(int32_t foodId) {
    if (!Company().DiscardFood(foodId)) return false;
    SaveLoadMgr::SaveUserData(0);
    return true;
}

// A standard exception ends here as a dialog and a false result instead of reaching the caller.
bool DataSysUser::RearrangeFoodStorage() {
    try {
        return Company().RearrangeFoodStorage();
    } catch (const std::exception& e) {
        RulesHooks::Dialogs().ShowCommonDialog(std::string("错误：") + e.what() + " ", nullptr);
        return false;
    }
}

// One entry per use, not per route: a route with foods 5, 7, 5 is listed twice for food 5.
std::vector<std::shared_ptr<PBRoute>> DataSysUser::GetAllRoutesUseFood(int32_t foodId) const {
    std::vector<std::shared_ptr<PBRoute>> out;
    for (const auto& r : Company().allRoutes) {
        if (!r) continue;
        for (int32_t f : r->foodIds)
            if (f == foodId) out.push_back(r);
    }
    return out;
}

bool DataSysUser::IsCitySpecialFoodResearch(int32_t foodId) const {
    auto food = GameDesignHolder::Current().GetFoodById(foodId);
    if (!food) return false;
    auto route = GetRouteByCity(food->effectCity);
    return route && route->SpecialFoodReady();
}

// One research at a time. City specials depend on their city's route; other foods form a chain of
// consecutive ids within a category. With 101 and 102 researched, only 103 is ready, and an
// untouched category opens with its level 1 food.
bool DataSysUser::IsFoodReady2Research(int32_t foodId) const {
    if (IsResearchingFood()) return false;
    const auto& holder = GameDesignHolder::Current();
    auto food = holder.GetFoodById(foodId);
    if (!food) return false;
    if (food->IsCitySpeical()) return IsCitySpecialFoodResearch(foodId);
    int32_t last = 0;
    for (int32_t id : Company().foodsResearched) {
        auto f = holder.GetFoodById(id);
        // Relies on foodsResearched being in research order, since the last match wins. Specials
        // are left out because their ids would break the chain.
        if (f && f->category == food->category && !f->IsCitySpeical()) last = id;
    }
    return last != 0 ? foodId == last + 1 : food->level == 1;
}

// Does not ask IsFoodReady2Research; a caller that wants those rules has to ask first.
bool DataSysUser::StartResearchFood(int32_t foodId) {
    auto food = GameDesignHolder::Current().GetFoodById(foodId);
    if (!food) return false;
    if (!CheckEnoughMoney(food->upgradeCost)) return false;
    TryUseMoney(food->upgradeCost, GameConfig::CoinCostWay::ccw_other, false);
    auto& c = Company();
    // Set before the instant completion below, which refuses an id of 0 or less.
    c.newFoodId = foodId;
    if (food->upgradeTime <= 0) {
        OnResearchFoodCompleted();
        return true;
    }
    c.newFoodStartTick = NowTicks();
    c.newFoodTotalSeconds = food->upgradeTime;
    RulesHooks::Dialogs().ShowToast(MutiText("startResearch"));
    return true;
}

bool DataSysUser::CheckResearchFoodCompleted() {
    const auto& c = Company();
    if (c.newFoodId == 0) return false;
    // A food without a start tick counts as finished at once.
    if (c.newFoodStartTick == 0) return true;
    return (NowTicks() - c.newFoodStartTick) / kTicks >= c.newFoodTotalSeconds;
}

void DataSysUser::OnResearchFoodCompleted() {
    auto& c = Company();
    if (c.newFoodId <= 0) {
        engine::Log::Error("错误！");
        return;
    }
    try {
        // Copied because newFoodId is zeroed before the notice and the dialog need it.
        const int32_t foodId = c.newFoodId;
        // A food is researched once; a repeated completion does not list it twice.
        if (!c.foodsResearched.Contains(foodId)) c.foodsResearched.Add(foodId);
        // The research state is cleared before any notice or dialog goes out, so the next check is
        // false and listeners find no research running. If a later step throws, the food stays
        // listed.
        c.newFoodStartTick = 0;
        c.newFoodTotalSeconds = 0;
        c.newFoodId = 0;
        ChangeNotices::Post(Change::FoodResearched, foodId);
        RulesHooks::Dialogs().CloseSpeedUpDialog();
        auto food = GameDesignHolder::Current().GetFoodById(foodId);
        RulesHooks::Dialogs().ShowNPCDialog((food ? food->Name() : std::string()) + MutiText("researchDone"), 0,
                                            [this] { OnConfirmFoodCompletedDialog(); });
        RulesHooks::Dialogs().ShowFireworks(true);
        PlaySound("snd_upgrade");
        SaveUser();
        SaveLoadMgr::SaveBak();
        RulesHooks::Analytics().UserSet("foods_number", static_cast<int64_t>(c.foodsResearched.Count()));
    } catch (const std::exception& e) {
        RulesHooks::Dialogs().ShowCommonDialog(std::string("App Update Exception: ") + e.what() + " ", nullptr);
    }
}

// Runs when the player confirms the dialog; it stops the fireworks that the completion started.
void DataSysUser::OnConfirmFoodCompletedDialog() {
    RulesHooks::Dialogs().ShowFireworks(false);
    // The screens decide which guide the first dish leads on to.
    ChangeNotices::Post(Change::FoodResearchSeen, 0, Company().foodsResearched.Count());
    ChangeNotices::Post(Change::NewsConfirmed);
    CheckAnyCurrentTaskNewlyDone();
}

// Starting again during a speed-up restarts the period rather than adding to it.
void DataSysUser::StartSpeedUpFoodProduction() {
    Company().speedUPFoodProductionStartTick = NowTicks();
    viewUser->timesLeftForAdv2SpeedUpFoodProduction = std::max(0, viewUser->timesLeftForAdv2SpeedUpFoodProduction - 1);
    ChangeNotices::Post(Change::KitchenSpeedUp);
}

// Can fall to zero or below between the end of the period and the next check. It has to use the
// same total as CheckSpeedUpFoodProductionCompleted, or the countdown and the finish would
// disagree.
int32_t DataSysUser::GetSpeedUpFoodProductionLeftTime() const {
    const int64_t start = Company().speedUPFoodProductionStartTick;
    if (start <= 0) return 0;
    return GameConfig::priceRaiseTotalSeconds - static_cast<int32_t>((NowTicks() - start) / kTicks);
}

bool DataSysUser::CheckSpeedUpFoodProductionCompleted() {
    const int64_t start = Company().speedUPFoodProductionStartTick;
    // Only a negative start means idle. A start of 0 gives a huge elapsed time, so it completes on
    // the first pass and is left at -1.
    if (start < 0) return false;
    return (NowTicks() - start) / kTicks >= GameConfig::priceRaiseTotalSeconds;
}

void DataSysUser::OnSpeedUpFoodProductionCompleted() {
    Company().speedUPFoodProductionStartTick = -1;
    ChangeNotices::Post(Change::KitchenLines);
}
