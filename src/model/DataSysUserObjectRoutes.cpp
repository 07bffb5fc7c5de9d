// The routes airport objects serve; the rest of the object rules grow here.
#include "model/DataSysUser.h"

#include "scene/LevelInfo.h"

#include <algorithm>

int32_t DataSysUser::GetContainerObjectUnlockedLevel(int32_t type) const {
    const auto* list = viewUser->myCompany->allObjects.Find(type);
    int32_t level = 0;
    if (list)
        for (const auto& o : *list)
            if (o) level = std::max(level, o->level);
    return level;
}

void DataSysUser::SetContainerObjectRoute(PBContainerObject& obj, int32_t routeId) {
    if (obj.paramList.IsNull()) obj.paramList = engine::List<int32_t>::Empty();
    if (!obj.paramList.Contains(routeId)) obj.paramList.Add(routeId);
    if (LevelInfo::instance) LevelInfo::instance->OnAddNewRoute(routeId);
}
