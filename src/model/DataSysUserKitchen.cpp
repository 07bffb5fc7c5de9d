// Kitchen lines: the least the new game and the offline earnings need.
#include "model/DataSysUser.h"

#include <algorithm>

bool DataSysUser::AddKitchenLine(int32_t defaultFoodId, bool) {
    auto line = PBKitchenLine::New();
    line->foodId = defaultFoodId;
    Company().kitchenLines.Add(line);
    return true;
}

// Offline production comes with the kitchen rules (it needs the line rows).
void DataSysUser::KitchenWorkOffline(int32_t) {}

void DataSysUser::OnResearchFoodCompleted() {
    auto& c = Company();
    if (c.newFoodId > 0 && !c.foodsResearched.Contains(c.newFoodId)) c.foodsResearched.Add(c.newFoodId);
    c.newFoodId = 0;
    c.newFoodStartTick = 0;
    c.newFoodTotalSeconds = 0;
}
