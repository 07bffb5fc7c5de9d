// The food storage grids. Two invariants hold after every operation here: the
// unlocked grids are a prefix of the list, and a food is held by at most one
// unlocked grid.
#include "model/PBViewCompany.h"

#include "design/FoodConfig.h"
#include "design/ObjectTypes.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "engine/core/Log.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "model/ModelContext.h"

#include <algorithm>
#include <set>

namespace {

using Grid = PBViewCompany::PBFoodStorage;

// Stores food in a list of grids, where foodId 0 marks an unlocked grid as idle. Adding, consuming
// and discarding find a food's grid through the unlocked ones, and a grid that runs out has both
// its food and its count cleared so that it can take another food. Unlocking merges duplicates and
// RearrangeFoodStorage closes gaps. Adding, consuming and discarding raise OnFoodStorageChange;
// unlocking and rearranging do not.
bool Unlocked(const std::shared_ptr<Grid>& g) { return g && g->unlocked; }

Grid* FirstUnlockedHolding(engine::List<std::shared_ptr<Grid>>& list, int32_t foodId) {
    for (auto& g : list)
        if (Unlocked(g) && g->foodId == foodId) return g.get();
    return nullptr;
}

const Grid* FirstUnlockedHolding(const engine::List<std::shared_ptr<Grid>>& list, int32_t foodId) {
    for (const auto& g : list)
        if (Unlocked(g) && g->foodId == foodId) return g.get();
    return nullptr;
}

// A food without a design row has no name to show, so the message is dropped.
void ShowLowNews(int32_t foodId) {
    auto food = GameDesignHolder::Current().GetFoodById(foodId);
    if (!food) return;
    RulesHooks::Dialogs().AddScrollMsg(ModelContext::Format(ModelContext::Text("foodBecomingZero"), {food->Name()}), 1);
}

}  // namespace

void PBViewCompany::UnlockFoodStorageGridByLevel() {
    auto row = GameDesignHolder::Current().GetObjectLevelConfig(ObjectType::StorageGrids, foodStorageGridLevel);
    if (!row) return;
    // effectParam is the number of grids to open, capped at the list's length, while
    // UnlockStorageGrid takes an index. With effectParam 6 and 4 grids, n is 4 and the last index
    // is 3. A lower level doesn't lock grids again.
    const int32_t n = std::min(static_cast<int32_t>(row->effectParam), foodStorage.Count());
    if (n > 0) UnlockStorageGrid(n - 1);
}

// Unlocking a grid unlocks every grid before it too, so the unlocked grids stay
// a prefix; a food that a newly unlocked grid holds joins the grid that already
// held it, so no food is held twice.
void PBViewCompany::UnlockStorageGrid(int32_t idx) {
    if (idx < 0 || idx >= foodStorage.Count()) return;
    for (int32_t i = 0; i <= idx; ++i) {
        auto& g = foodStorage[static_cast<std::size_t>(i)];
        // A null entry becomes a new grid, so that the prefix has no hole.
        if (!g) g = PBFoodStorage::New();
        if (g->unlocked) continue;
        g->unlocked = true;
        if (g->foodId == 0) continue;
        // Looks at earlier grids only, which this loop has already unlocked. If grid 0 holds 20 of
        // food 7 and grid 3 opens with 15 of it, grid 0 ends with 35 and grid 3 is idle.
        for (int32_t j = 0; j < i; ++j) {
            auto& earlier = foodStorage[static_cast<std::size_t>(j)];
            if (Unlocked(earlier) && earlier->foodId == g->foodId) {
                earlier->count += g->count;
                g->count = 0;
                g->foodId = 0;
                break;
            }
        }
    }
}

int32_t PBViewCompany::GetIdleStorageGridCount() const {
    int32_t n = 0;
    for (const auto& g : foodStorage)
        if (Unlocked(g) && g->foodId == 0) ++n;
    return n;
}

int32_t PBViewCompany::GetUnlockedStorageGridCount() const {
    int32_t n = 0;
    for (const auto& g : foodStorage)
        if (Unlocked(g)) ++n;
    return n;
}

// Not a silent query: on failure it shows the toast. Food 0 passes because it needs no grid.
bool PBViewCompany::CheckEnoughFoodStorageGrid(int32_t foodId) const {
    if (foodId == 0) return true;
    if (FirstUnlockedHolding(foodStorage, foodId) || GetIdleStorageGridCount() > 0) return true;
    RulesHooks::Dialogs().ShowToast(ModelContext::Text("moreShelfNeeded"));
    return false;
}

bool PBViewCompany::AddFoodStorage(int32_t foodId, int32_t delta) {
    // An idle grid is one with food 0, so food 0 cannot be stored; a negative
    // amount would take portions out without the consumption rules.
    if (foodId <= 0 || delta < 0) {
        engine::Log::Error("AddFoodStorage refused: food {} amount {}", foodId, delta);
        return false;
    }
    // The food's own grid is tried before an idle one, or the same food could end up in two grids.
    // An idle grid is claimed even when delta is 0.
    Grid* g = FirstUnlockedHolding(foodStorage, foodId);
    if (!g) {
        g = FirstUnlockedHolding(foodStorage, 0);
        if (!g) {
            RulesHooks::Dialogs().ShowToast(ModelContext::Text("moreShelfNeeded"));
            return false;
        }
        g->foodId = foodId;
    }
    g->count += delta;
    OnFoodStorageChange.Raise(foodId);
    return true;
}

int32_t PBViewCompany::GetFoodCount(int32_t foodId) const {
    const Grid* g = foodId > 0 ? FirstUnlockedHolding(foodStorage, foodId) : nullptr;
    return g ? g->count : 0;
}

// Takes the whole amount or nothing. From 50 portions, 30 leaves 20, 50 frees the grid, and 60
// takes nothing and returns 0. The event is raised in each case, even when the request was
// refused.
int32_t PBViewCompany::ConsumeFoodFromStorage(int32_t foodId, int32_t delta) {
    int32_t consumed = 0;
    if (foodId > 0 && delta >= 0) {
        for (auto& g : foodStorage) {
            if (!Unlocked(g) || g->foodId != foodId) continue;
            if (g->count > delta) {
                g->count -= delta;
                consumed += delta;
                // The news appears at 9 portions or fewer, so it repeats with each further serving
                // until the grid is empty.
                if (g->count <= 9) ShowLowNews(foodId);
            } else if (g->count == delta) {
                g->count = 0;
                g->foodId = 0;
                consumed += delta;
                ShowLowNews(foodId);
            } else if (g->count <= 9) {
                ShowLowNews(foodId);
            }
            break;  // at most one unlocked grid holds a food
        }
    } else if (delta < 0) {
        engine::Log::Error("ConsumeFoodFromStorage refused: food {} amount {}", foodId, delta);
    }
    OnFoodStorageChange.Raise(foodId);
    return consumed;
}

bool PBViewCompany::IsFoodLowStorage(int32_t foodId) const {
    for (const auto& g : foodStorage)
        if (g && g->foodId == foodId) return g->count < 60;
    // A food that no grid holds counts as low.
    return true;
}

bool PBViewCompany::DiscardFood(int32_t foodId) {
    Grid* g = foodId > 0 ? FirstUnlockedHolding(foodStorage, foodId) : nullptr;
    if (!g) return false;
    g->count = 0;
    g->foodId = 0;
    // Routes serving the food have it cleared as well, so none goes on referring to discarded
    // stock. Entries are set to 0 in place, which keeps the other dishes at their index.
    for (const auto& r : allRoutes) {
        if (!r) continue;
        for (std::size_t i = 0; i < r->foodIds.size(); ++i)
            if (r->foodIds[i] == foodId) r->foodIds[i] = 0;
    }
    OnFoodStorageChange.Raise(foodId);
    return true;
}

// Moves food forward into idle grids, keeping its order: foods 5, 0, 8, 0, 9 become 5, 8, 9, 0, 0.
// Returns true if something moved or if every grid is unlocked, so true doesn't prove a change.
bool PBViewCompany::RearrangeFoodStorage() {
    bool allUnlocked = true;
    for (const auto& g : foodStorage)
        if (!Unlocked(g)) allUnlocked = false;
    int32_t firstIdle = -1;
    for (int32_t i = 0; i < foodStorage.Count(); ++i) {
        const auto& g = foodStorage[static_cast<std::size_t>(i)];
        if (Unlocked(g) && g->foodId <= 0) {
            firstIdle = i;
            break;
        }
    }
    if (firstIdle < 0) return allUnlocked;
    bool moved = false;
    // target is the next grid to fill. The unlocked grids between it and i are idle, so writing
    // there overwrites no food.
    int32_t target = firstIdle;
    for (int32_t i = firstIdle + 1; i < foodStorage.Count(); ++i) {
        auto& src = foodStorage[static_cast<std::size_t>(i)];
        if (!Unlocked(src) || src->foodId <= 0) continue;
        // A damaged list may have null or locked grids inside the prefix: skip them.
        while (target < i && !Unlocked(foodStorage[static_cast<std::size_t>(target)])) ++target;
        if (target >= i) continue;
        auto& dst = foodStorage[static_cast<std::size_t>(target++)];
        dst->foodId = src->foodId;
        dst->count = src->count;
        src->foodId = 0;
        src->count = 0;
        moved = true;
    }
    return moved || allUnlocked;
}

// Checks both invariants without repairing anything. A null grid counts as locked.
bool PBViewCompany::IsFoodStorageSound() const {
    bool lockedSeen = false;
    std::set<int32_t> held;
    for (const auto& g : foodStorage) {
        if (!Unlocked(g)) {
            lockedSeen = true;
            continue;
        }
        if (lockedSeen) return false;
        // Idle grids share food 0, so they are exempt from the duplicate test.
        if (g->foodId != 0 && !held.insert(g->foodId).second) return false;
    }
    return true;
}
