// Airport objects: finding them and creating them.
#include "model/DataSysUser.h"

#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "design/RouteConfig.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "model/ChangeNotices.h"
#include "model/ModelContext.h"

// Finds, creates and upgrades the company's container objects, which are stored in one list per
// type and told apart by level. Lookups go through one linear search that gives null when the
// user, the company, the type's list or a match is missing, and creation uses that search to avoid
// a second copy. A route reaches its object through the gate number in its design row, which is
// matched against the object's level. A child upgrade checks level and money before it changes
// anything.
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
// at the same level; then the task bar and the company level are checked again.
void DataSysUser::UnlockObject(int32_t type, int32_t level) {
    // An object that exists ends the call, so repeated calls add no duplicate. This also ends the
    // recursion over add-ons, because each object is stored before its add-ons are visited.
    if (GetContainerObject(type, level)) return;
    const auto& design = GameDesignHolder::Current();
    auto cfg = design.GetObjectConfig(type);
    auto o = PBContainerObject::New();
    o->type = type;
    o->level = level;
    auto& company = Company();
    if (cfg) {
        o->children = engine::Dict<int32_t, int32_t>::Empty();
        // childrenInitLevel pairs with children by position and may be shorter: with three
        // children and the levels 1, 1 the third child starts at 0.
        for (std::size_t i = 0; i < cfg->children.size(); ++i)
            o->children.Set(cfg->children[i], i < cfg->childrenInitLevel.size() ? cfg->childrenInitLevel[i] : 0);
        if (cfg->bContainer && cfg->bParam) {
            o->paramList = engine::List<int32_t>::Empty();
            // A gate created after its routes picks them up here: at level 3 it takes the types of
            // the company's routes whose gateNumber is 3, each once.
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
    ChangeNotices::Post(Change::TaskProgress);
    company.CheckUpgradeLevel();
}

std::shared_ptr<PBContainerObject> DataSysUser::GetContainerObj4Route(int32_t containerType, int32_t routeId) const {
    auto route = GameDesignHolder::Current().GetRouteConfig(routeId);
    return route ? GetContainerObject(containerType, route->gateNumber) : nullptr;
}

void DataSysUser::SetRoute4Container(int32_t containerType, int32_t containerLevel, int32_t routeId) {
    if (auto o = GetContainerObject(containerType, containerLevel)) SetContainerObjectRoute(*o, routeId);
}

engine::List<int32_t> DataSysUser::GetRoute4Container(int32_t containerType, int32_t containerLevel) const {
    auto o = GetContainerObject(containerType, containerLevel);
    return o ? o->paramList : engine::List<int32_t>(nullptr);
}

bool DataSysUser::UpgradeChildObject(PBContainerObject& containerObj, int32_t type, int32_t level) {
    // The row is that of the target level, so both the required company level and the price belong
    // to the level being bought.
    auto row = GameDesignHolder::Current().GetObjectLevelConfig(type, level);
    if (!row) return false;
    const int32_t required = static_cast<int32_t>(row->requiredMainLv);
    const int32_t current = Company().Level();
    if (required > current) {
        RulesHooks::Dialogs().ShowToast(
            ModelContext::Format(MutiText("needLevel"), {std::to_string(required), std::to_string(current)}));
        return false;
    }
    if (!CheckEnoughMoney(row->costMoney)) return false;
    if (containerObj.children.IsNull()) containerObj.children = engine::Dict<int32_t, int32_t>::Empty();
    containerObj.children.Set(type, level);
    TryUseMoney(row->costMoney, GameConfig::CoinCostWay::ccw_construction, false);
    RefreshResBar();
    return true;
}

int32_t DataSysUser::GetContainerObjectUnlockedLevel(int32_t type) const {
    return viewUser && viewUser->myCompany ? viewUser->myCompany->GetContainerObjectUnlockedLevel(type) : 0;
}
