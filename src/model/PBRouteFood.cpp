// The route's food slots.
#include "model/PBRoute.h"

#include "engine/core/Random.h"

#include <vector>

int32_t PBRoute::GetFoodConfigLevel() const {
    std::vector<int32_t> set;
    for (int32_t id : foodIds)
        if (id != 0) set.push_back(id);
    if (set.empty()) return 0;
    return set[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int32_t>(set.size())))];
}
