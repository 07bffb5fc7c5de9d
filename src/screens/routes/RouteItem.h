#pragma once
// A row of the route list: an existing route's figures, or the route under
// negotiation with its countdown.
#include <cstdint>
#include <memory>

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

struct PBFlight;
struct PBRoute;

class RouteItem : public engine::Component {
public:
    RouteItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Update() override;

    void Init(std::shared_ptr<PBRoute> route);
    void Init4NewRoute(int32_t routeType);
    void Refresh();
    void RefreshPriceRaised();
    void RerfreshRepair();
    void OnClick();
    // A flight's line under the row's flight grid.
    void AddFlightItem(const std::shared_ptr<PBFlight>& flight);
    const std::shared_ptr<PBRoute>& RouteInfo() const { return routeInfo; }

    std::shared_ptr<PBRoute> routeInfo;
    bool bNewRoute = false;
    int32_t newRouteType = 0;
    // The flight count's colour as the template has it; red while no flight is on.
    engine::Color originalColor = engine::Color::White();
    std::string flightPrefab = "Prefab/routes/flightLabelItem";
};
