// Kitchen jobs the heartbeat completes. Production, storage and the research
// rewards grow here with the kitchen rules.
#include "model/DataSysUser.h"

#include "save/SaveLoadMgr.h"

bool DataSysUser::CheckResearchFoodCompleted() {
    const auto& c = Company();
    if (c.newFoodId == 0) return false;
    if (c.newFoodStartTick == 0) return true;
    return (NowTicks() - c.newFoodStartTick) / 10000000 >= c.newFoodTotalSeconds;
}

void DataSysUser::OnResearchFoodCompleted() {
    auto& c = Company();
    if (c.newFoodId <= 0) return;
    if (!c.foodsResearched.Contains(c.newFoodId)) c.foodsResearched.Add(c.newFoodId);
    c.newFoodId = 0;
    c.newFoodStartTick = 0;
    c.newFoodTotalSeconds = 0;
    SaveUser();
    SaveLoadMgr::SaveBak();
}

bool DataSysUser::CheckSpeedUpFoodProductionCompleted() {
    const int64_t start = Company().speedUPFoodProductionStartTick;
    if (start < 0) return false;
    return (NowTicks() - start) / 10000000 >= 300;
}

void DataSysUser::OnSpeedUpFoodProductionCompleted() { Company().speedUPFoodProductionStartTick = -1; }

void DataSysUser::UpdateKitchenTime(float seconds) {}
