// A kitchen line: its figures by level, production, harvest and upgrades.
#include "model/PBKitchenLine.h"

#include "model/AppHooks.h"
#include "design/FoodConfig.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "model/ChangeNotices.h"
#include "model/DataSysUser.h"
#include "model/ModelContext.h"
#include "save/SaveLoadMgr.h"

#include <algorithm>

namespace {
std::shared_ptr<ObjectLevelConfig> LineRow(int32_t level) {
    return GameDesignHolder::Current().GetObjectLevelConfig(14001, level);
}

void PlayHint() { RulesHooks::Application().PlaySound("snd_hint"); }
}  // namespace

// A level without a row falls back to 50 portions.
int32_t PBKitchenLine::MaxCount() const {
    auto row = LineRow(level);
    return row ? static_cast<int32_t>(row->effectParam2) : 50;
}

// The row holds hundredths: 150 there means 1.5 off the time of one portion.
float PBKitchenLine::ProduceSpeedAddOnFromLevel() const {
    auto row = LineRow(level);
    return row ? row->effectParam * 0.01f : 0.0f;
}

// An unknown food counts as 10. The level's cut comes off first and the speed-up halves the rest,
// so 10 with a cut of 1.5 gives 8.5, or 4.25 sped up. The floor of 1 keeps the division in
// ProductRatio valid.
float PBKitchenLine::Time4OneFood() const {
    auto food = GameDesignHolder::Current().GetFoodById(foodId);
    float t = (food ? food->produceTime : 10.0f) - ProduceSpeedAddOnFromLevel();
    auto* user = ModelContext::User();
    if (user && user->IsSpeedUpFoodProduction()) t *= 0.5f;
    return std::max(1.0f, t);
}

float PBKitchenLine::ProductRatio() const { return std::min(1.0f, timeAccumulated / Time4OneFood()); }

// A line with no capacity reads as full, which also avoids dividing by zero.
float PBKitchenLine::StoragePercent() const {
    const int32_t max = MaxCount();
    return max > 0 ? static_cast<float>(foodCount) / static_cast<float>(max) : 1.0f;
}

bool PBKitchenLine::CanUpgrade() const {
    auto next = LineRow(level + 1);
    if (!next) {
        RulesHooks::Dialogs().ShowToast(ModelContext::Text("getHighestLevel"));
        return false;
    }
    auto* user = ModelContext::User();
    return user && static_cast<int32_t>(next->requiredMainLv) <= user->Company().Level();
}

// Unlike CanUpgrade, this tells the player which company level is required. Money is checked last
// and taken just before the level rises, so a refused upgrade leaves the level as it was.
bool PBKitchenLine::Upgrade() {
    auto next = LineRow(level + 1);
    if (!next) {
        RulesHooks::Dialogs().ShowToast(ModelContext::Text("getHighestLevel"));
        return false;
    }
    auto* user = ModelContext::User();
    if (!user) return false;
    const int32_t required = static_cast<int32_t>(next->requiredMainLv);
    const int32_t current = user->Company().Level();
    if (required > current) {
        RulesHooks::Dialogs().ShowToast(
            ModelContext::Format(ModelContext::Text("needLevel"), {std::to_string(required), std::to_string(current)}));
        return false;
    }
    if (!user->CheckEnoughMoney(next->costMoney)) return false;
    user->CostMoney(next->costMoney, GameConfig::CoinCostWay::ccw_construction);
    level += 1;
    SaveLoadMgr::SaveUserData(0);
    return true;
}

// The timer restarts with each portion, and the count never passes MaxCount. Without a user the
// portion still counts, but nothing is reported or saved.
void PBKitchenLine::ProduceOne() {
    timeAccumulated = 0.0f;
    foodCount = std::min(foodCount + 1, MaxCount());
    auto* user = ModelContext::User();
    if (!user) return;
    user->Company().ProduceFood(id);
    if (foodCount < MaxCount()) {
        SaveLoadMgr::SaveUserData(0);
        return;
    }
    // Only a full line gets here: without VIP the player is warned, with VIP the line harvests
    // itself unless kitchenProductionShown is set.
    if (user->viewUser->VipLevel <= 0) {
        const std::string text = ModelContext::Format(
            ModelContext::Text("kitchenLineNumber") + ModelContext::Text("storageFull"), {std::to_string(id)});
        RulesHooks::Dialogs().ShowToast(text);
        RulesHooks::Dialogs().ShowSideMsg(text, 0);
    } else if (!user->kitchenProductionShown) {
        // The automatic harvest offers double, so a line full at 50 offers 100 portions.
        Transfer2Storage(2);
        ChangeNotices::Post(Change::KitchenLineFood, id);
        RulesHooks::Dialogs().ShowToast(ModelContext::Text("autoHarvestedFood"));
    }
}

int32_t PBKitchenLine::Transfer2Storage(int32_t coef) {
    auto* user = ModelContext::User();
    if (!user) return 0;
    auto& company = user->Company();
    if (company.IsFoodFull(foodId)) return 0;
    // The product is formed in 64 bits, so a large coef cannot overflow before the clamp; a
    // negative product becomes 0.
    const int64_t offered64 = int64_t{coef} * foodCount;
    const int32_t offered = static_cast<int32_t>(std::clamp<int64_t>(offered64, 0, INT32_MAX));
    // A line without a food has nothing to store.
    if (foodId <= 0 || !company.AddFoodStorage(foodId, offered)) return 0;
    // The line is emptied only once the storage has accepted, so a refusal leaves the portions
    // waiting.
    foodCount = 0;
    PlayHint();
    SaveLoadMgr::SaveUserData(0);
    return offered;
}

// The waiting portions belong to the old food and must be offered before foodId changes. The count
// then restarts at 0 whether or not the storage took them.
void PBKitchenLine::ChangeFood(int32_t newFoodId) {
    Transfer2Storage(1);
    foodId = newFoodId;
    timeAccumulated = 0.0f;
    foodCount = 0;
    SaveLoadMgr::SaveUserData(0);
}
