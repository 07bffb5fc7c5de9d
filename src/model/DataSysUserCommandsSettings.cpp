// The settings screen's switches and the debug tools' shortcuts.
#include "model/DataSysUser.h"

// Writes single switches and counters straight into the user record without saving, and lets three
// shortcuts finish a level, route or research through the regular completion code.
void DataSysUser::MarkSettingNoticeRead() { viewUser->bSettingNoticeRead = true; }
void DataSysUser::SetMusicOn(bool on) { viewUser->bMusicOn = on; }
void DataSysUser::SetSoundOn(bool on) { viewUser->bSoundOn = on; }
void DataSysUser::SetHighQuality(bool on) { viewUser->bHighQuality = on; }
void DataSysUser::SetEnergyMode(bool on) { viewUser->bEnegryMode = on; }
void DataSysUser::ToggleFlightStatus() { viewUser->bFlightStatus = !viewUser->bFlightStatus; }
void DataSysUser::SetMainUIFoldBarExpanded(bool expanded) { viewUser->mainUIFoldBarExpanded = expanded; }
void DataSysUser::SetLoginDays(int32_t days) { viewUser->loginDayz = days; }
void DataSysUser::SetSkipAdvert(bool skip) { viewUser->bSkipAdv = skip; }
void DataSysUser::SetVipLevel(int32_t level) { viewUser->VipLevel = level; }
void DataSysUser::ClearPurchases() { viewUser->purchaseItemBought.Clear(); }

void DataSysUser::RaiseCompanyLevel() {
    ++Company().currentLevel;
    OnCompanyLevelUp();
}

// The id has to be stored first: OnNewRouteCompleted reads the route from newRouteId and gives up
// when it is zero or below. No money is taken on this path.
void DataSysUser::CompleteNewRoute(int32_t routeId) {
    Company().newRouteId = routeId;
    OnNewRouteCompleted();
}

void DataSysUser::CompleteFoodResearch(int32_t foodId) {
    Company().newFoodId = foodId;
    OnResearchFoodCompleted();
}
