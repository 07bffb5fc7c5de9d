/*
 * Builds an empty route whose food and city arrays already have their fixed number of slots, so
 * code that works by slot index finds every place there before anything is assigned.
 */
#include "model/PBRoute.h"

std::shared_ptr<PBRoute> PBRoute::New() {
    auto r = std::make_shared<PBRoute>();
    r->flights = engine::List<std::shared_ptr<PBFlight>>::Empty();
    r->foodIds = engine::IntArray(kFoodSlots);
    r->foodCounts = engine::IntArray(kFoodSlots);
    r->cityUpgradableItems = engine::List<int32_t>::Empty();
    r->cityUpgradeableItemLevels = engine::IntArray(kCityItemSlots);
    r->cityUpgradeableItemSubLevels = engine::IntArray(kCityItemSlots);
    r->cityUpgradeableItemPos = engine::IntArray(kCityItemSlots);
    r->reviews = engine::List<int32_t>::Empty();
    r->reviewPassenger = engine::List<int32_t>::Empty();
    return r;
}
