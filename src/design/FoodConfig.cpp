/*
 * Builds a food's text keys and sprite name from its id, and orders foods for lists.
 */
#include "design/FoodConfig.h"

#include "design/DesignRuntime.h"
#include "design/DesignText.h"

std::string FoodConfig::Name() const { return DesignText::Get("foodName_" + std::to_string(id)); }
std::string FoodConfig::Desc() const { return DesignText::Get("foodDesc_" + std::to_string(id)); }
std::string FoodConfig::SpriteName() const { return "Dish_" + std::to_string(id); }

// Without the hook all foods compare equal. Otherwise a researched food 9 comes before an
// unresearched food 2.
int FoodConfig::Compare(const FoodConfig& a, const FoodConfig& b) {
    if (!DesignRuntime::isFoodResearched) return 0;
    const bool ra = DesignRuntime::isFoodResearched(a.id), rb = DesignRuntime::isFoodResearched(b.id);
    if (ra != rb) return ra ? -1 : 1;
    return a.id < b.id ? -1 : (a.id > b.id ? 1 : 0);
}
