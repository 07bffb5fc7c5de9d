// Airport objects: finding them and creating them.
#include "model/DataSysUser.h"

#include "design/GameDesignHolder.h"

std::shared_ptr<PBContainerObject> DataSysUser::GetContainerObject(int32_t type, int32_t level) const {
    if (!viewUser || !viewUser->myCompany) return nullptr;
    const auto* list = viewUser->myCompany->allObjects.Find(type);
    if (!list) return nullptr;
    for (const auto& o : *list)
        if (o && o->level == level) return o;
    return nullptr;
}

// Creates the object of a type and level once, with its child parts at their
// first levels, the routes of its gate when it serves routes, and its add-ons
// at the same level. The task bar and the level check follow with the object rules.
void DataSysUser::UnlockObject(int32_t type, int32_t level) {
    if (GetContainerObject(type, level)) return;
    const auto& design = GameDesignHolder::Current();
    auto cfg = design.GetObjectConfig(type);
    auto o = PBContainerObject::New();
    o->type = type;
    o->level = level;
    auto& company = Company();
    if (cfg) {
        o->children = engine::Dict<int32_t, int32_t>::Empty();
        for (std::size_t i = 0; i < cfg->children.size(); ++i)
            o->children.Set(cfg->children[i], i < cfg->childrenInitLevel.size() ? cfg->childrenInitLevel[i] : 0);
        if (cfg->bContainer && cfg->bParam) {
            o->paramList = engine::List<int32_t>::Empty();
            for (const auto& r : company.allRoutes) {
                if (!r) continue;
                auto row = design.GetRouteConfig(r->type);
                if (row && row->gateNumber == level && !o->paramList.Contains(r->type)) o->paramList.Add(r->type);
            }
        }
    }
    company.allObjects[type].Add(std::move(o));
    if (cfg)
        for (int32_t addOn : cfg->addOns) UnlockObject(addOn, level);
}

int32_t DataSysUser::GetContainerObjectUnlockedLevel(int32_t type) const {
    return viewUser && viewUser->myCompany ? viewUser->myCompany->GetContainerObjectUnlockedLevel(type) : 0;
}
