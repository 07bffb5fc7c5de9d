// Airport objects: finding them and creating them.
#include "model/DataSysUser.h"

std::shared_ptr<PBContainerObject> DataSysUser::GetContainerObject(int32_t type, int32_t level) const {
    if (!viewUser || !viewUser->myCompany) return nullptr;
    const auto* list = viewUser->myCompany->allObjects.Find(type);
    if (!list) return nullptr;
    for (const auto& o : *list)
        if (o && o->level == level) return o;
    return nullptr;
}

// Creates the object of a type and level once; its child parts, routes and
// add-ons come from the design rows with the airport-object rules.
void DataSysUser::UnlockObject(int32_t type, int32_t level) {
    if (GetContainerObject(type, level)) return;
    auto o = PBContainerObject::New();
    o->type = type;
    o->level = level;
    Company().allObjects[type].Add(std::move(o));
}
