// The world map's city board: its walk, its object on the way and its event.
#include "model/DataSysUser.h"
#include "model/PBRoute.h"

// Small writes to the user, the company or a route the caller passes in. The two bool methods
// first test the stored state and return true only when they changed it, so the caller can tell a
// real change from a repeat.
bool DataSysUser::MarkCityDetailEntered() {
    if (viewUser->bCityDetailEntered) return false;
    viewUser->bCityDetailEntered = true;
    return true;
}

// A negative count is also set to exactly 1; a company with dice left is untouched.
bool DataSysUser::GiveGuideRemoteDie() {
    if (Company().remoteDice > 0) return false;
    Company().remoteDice = 1;
    return true;
}

void DataSysUser::SetRouteCityTile(PBRoute& route, int32_t tile) { route.currentCityTile = tile; }
void DataSysUser::SetRouteCityEvent(PBRoute& route, int32_t location) { route.cityEventLocation = location; }
void DataSysUser::MarkRouteCityEventRead(PBRoute& route) { route.cityEventRead = route.GetCitySpotLevel(); }
void DataSysUser::SetRouteExploration(PBRoute& route, int32_t exploration) { route.exploration = exploration; }
void DataSysUser::CountCityObjectMiss() { ++viewUser->pseudoRandom_cityObjTimes; }
void DataSysUser::ResetCityObjectMisses() { viewUser->pseudoRandom_cityObjTimes = 0; }
