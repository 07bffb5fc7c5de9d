// The routes airport objects serve; the rest of the object rules grow here.
#include "model/DataSysUser.h"

#include "model/SceneHooks.h"
#include "model/RulesHooks.h"

#include <algorithm>

void DataSysUser::SetContainerObjectRoute(PBContainerObject& obj, int32_t routeId) {
    if (obj.paramList.IsNull()) obj.paramList = engine::List<int32_t>::Empty();
    if (!obj.paramList.Contains(routeId)) obj.paramList.Add(routeId);
    RulesHooks::Scene().OnAddNewRoute(routeId);
}
