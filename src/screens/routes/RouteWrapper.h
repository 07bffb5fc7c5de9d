#pragma once
// The view of the route list: its rows, the route count and the income block.
#include <vector>

#include "engine/core/Component.h"

class RouteItem;

class RouteWrapper : public engine::Component {
public:
    RouteWrapper();
    void Awake() override;
    void Update() override;

    void Init();
    void RefreshStatics();

    std::vector<RouteItem*> routeItemList;
};
