// An airport object's child parts and the routes it serves.
#include "model/PBContainerObject.h"

#include "design/GameDesignHolder.h"
#include "design/ObjectTypes.h"
#include "design/ObjectLevelConfig.h"
#include "design/RouteConfig.h"
#include "model/PBRoute.h"
#include "model/UserLookup.h"

#include <algorithm>

// A part that was never recorded reads as level 0, the same as when there is no dictionary at all.
int32_t PBContainerObject::GetChildLevel(int32_t childType) const {
    if (children.IsNull()) return 0;
    const int32_t* v = children.Find(childType);
    return v ? *v : 0;
}

engine::List<int32_t> PBContainerObject::GetAllRouteTypes() const {
    if (paramList.IsNull() || paramList.empty()) return nullptr;
    auto out = engine::List<int32_t>::Empty();
    // Listed types without a route row are dropped, so the result can be empty without being null.
    for (int32_t t : paramList)
        if (GameDesignHolder::Current().GetRouteConfig(t)) out.Add(t);
    return out;
}

namespace {
// Shops and the other per-gate services follow their level row's gate list.
bool SupportByGates(int32_t type) {
    return type == ObjectType::SecurityCheck || type == ObjectType::Benches || type == ObjectType::Toilet ||
        (type >= ObjectType::TaxFreeShop && type <= ObjectType::LastShop);
}
}  // namespace

// Per-gate services ignore paramList: the design row for this type and level must list the route's
// gate. A toilet serves a route at gate 3 only if its level row contains 3. Other objects look for
// the route type in their own list.
bool PBContainerObject::IsSupportRoute(int32_t routeType) const {
    if (SupportByGates(type)) {
        const auto& holder = GameDesignHolder::Current();
        auto row = holder.GetObjectLevelConfig(type, level);
        auto route = holder.GetRouteConfig(routeType);
        // A missing level row or route row counts as not supported.
        return row && route && std::find(row->gates.begin(), row->gates.end(), route->gateNumber) != row->gates.end();
    }
    return !paramList.IsNull() && paramList.Contains(routeType);
}

engine::List<std::string> PBContainerObject::GetFlightCityName() const {
    if (paramList.IsNull() || paramList.empty()) return nullptr;
    auto out = engine::List<std::string>::Empty();
    auto user = UserLookup::Current();
    for (int32_t t : paramList) {
        auto cfg = GameDesignHolder::Current().GetRouteConfig(t);
        // Without a player each lookup gives null, and the result is an empty list. A found route
        // also implies that cfg is set, which the line built below depends on.
        auto route = cfg && user ? user->GetRoute(t) : nullptr;
        if (!route) continue;
        for (const auto& f : route->flights)
            if (f && f->bActivated) out.Add(f->GetFlightInfoSimple() + "\n" + cfg->Name());
    }
    return out;
}
