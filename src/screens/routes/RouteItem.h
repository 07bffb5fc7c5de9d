#pragma once
// A row of the route list: an existing route's figures, or the route under
// negotiation with its countdown.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

struct PBRoute;

class RouteItem : public engine::Component {
public:
    RouteItem();
    void Update() override;

    void Init(std::shared_ptr<PBRoute> route);
    void Init4NewRoute(int32_t routeType);
    void Refresh();
    void RefreshPriceRaised();
    void RerfreshRepair();
    void OnClick();
    const std::shared_ptr<PBRoute>& RouteInfo() const { return routeInfo; }

    std::shared_ptr<PBRoute> routeInfo;
    bool bNewRoute = false;
    int32_t newRouteType = 0;
};
