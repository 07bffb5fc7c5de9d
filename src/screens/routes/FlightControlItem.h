#pragma once
// One flight of the route detail's flight adjustment panel: its take-off time
// and a switch; the switch is a working copy until the panel is confirmed.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class TweenScale;
}

struct PBFlight;
class RouteConfig;

class FlightControlItem : public engine::Component {
public:
    FlightControlItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Initialize(std::shared_ptr<PBFlight> flight);
    void Refresh();
    void ClickOnEnableBtn();

    int32_t flightIdx = 0;
    std::shared_ptr<PBFlight> myFlight;
    std::shared_ptr<RouteConfig> rtCfg;
    bool bActivated = false;
    // The "on" mark's pop each time it shows.
    engine::Handle<engine::TweenScale> ts_activated;
};
