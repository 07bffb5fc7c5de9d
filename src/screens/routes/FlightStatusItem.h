/*
 * Keeps the flight and its route design from Init, so that Refresh needs no arguments later.
 */
#pragma once
// A row of the flight board.
#include <memory>

#include "engine/core/Component.h"

struct PBFlight;
class RouteConfig;

class FlightStatusItem : public engine::Component {
public:
    void Init(std::shared_ptr<PBFlight> f, int idx);
    void Refresh();

    std::shared_ptr<PBFlight> flight;
    std::shared_ptr<RouteConfig> rtCfg;
};
