// A route's three food slots.
#include "model/PBRoute.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"

#include <vector>

namespace {
// Tests the array's real length as well as the slot limit, because a list can be missing or
// shorter than kFoodSlots.
bool ValidSlot(int32_t idx, const engine::IntArray& a) {
    return idx >= 0 && idx < PBRoute::kFoodSlots && static_cast<std::size_t>(idx) < a.size();
}
}  // namespace

void PBRoute::AssignFood(int32_t idx, int32_t foodId) {
    // Growing copies the ids already assigned, so they survive. It happens before the index test,
    // so even a rejected index leaves foodIds with all its slots.
    if (foodIds.IsNull() || foodIds.size() < static_cast<std::size_t>(kFoodSlots)) {
        engine::IntArray grown(kFoodSlots);
        for (std::size_t i = 0; i < foodIds.size() && i < grown.size(); ++i) grown[i] = foodIds[i];
        foodIds = grown;
    }
    if (!ValidSlot(idx, foodIds)) {
        engine::Log::Warning("AssignFood failed，idx not valid");
        return;
    }
    foodIds[static_cast<std::size_t>(idx)] = foodId;
}

// An empty slot and an invalid index both give 0.
int32_t PBRoute::GetAssignedFoodType(int32_t idx) const {
    return ValidSlot(idx, foodIds) ? foodIds[static_cast<std::size_t>(idx)] : 0;
}

int32_t PBRoute::GetAssignedFoodCount(int32_t idx) const {
    return ValidSlot(idx, foodCounts) ? foodCounts[static_cast<std::size_t>(idx)] : 0;
}

bool PBRoute::HasAnyFood() const {
    for (int32_t f : foodIds)
        if (f > 0) return true;
    return false;
}

// Changes nothing. Unlike HasAnyFood it also counts negative ids.
bool PBRoute::SetAnyFood() const {
    for (int32_t f : foodIds)
        if (f != 0) return true;
    return false;
}

bool PBRoute::IsUsingFood(int32_t foodId) const {
    for (int32_t f : foodIds)
        if (f == foodId) return true;
    return false;
}

// Returns the id of a randomly chosen assigned food, or 0 when there is none. Slots 3, 0 and 7
// give 3 or 7; GetConfigLevel passes that on as the level for a meal review.
int32_t PBRoute::GetFoodConfigLevel() const {
    std::vector<int32_t> filled;
    for (int32_t f : foodIds)
        if (f != 0) filled.push_back(f);
    if (filled.empty()) return 0;
    return filled[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int32_t>(filled.size())))];
}

// Draws on the company's storage and leaves the route's own foodCounts alone.
int32_t PBRoute::CosumeFood(int32_t foodId, int32_t count) {
    auto user = UserLookup::Current();
    return user ? user->Company().ConsumeFoodFromStorage(foodId, count) : 0;
}
