#pragma once
// The view of the route list: its rows, the route count and the income block.
#include "gui/ViewNames.h"
#include <string>
#include <vector>

#include "engine/core/Component.h"

class RouteItem;

class RouteWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    RouteWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Update() override;

    void Init();
    void InitRoutes();
    void RefreshStatics();

    // The row template, one per route.
    std::string routeItemPrefab = "Prefab/routes/routeItem";
    std::vector<RouteItem*> routeItemList;
};
