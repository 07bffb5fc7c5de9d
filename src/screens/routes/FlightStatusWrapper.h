#pragma once
// The view of the flight board: one row per scheduled flight.
#include <vector>

#include "engine/core/Component.h"

class FlightStatusItem;

class FlightStatusWrapper : public engine::Component {
public:
    FlightStatusWrapper();
    void Awake() override;
    void Init();

    std::vector<FlightStatusItem*> allFlgihtItems;
};
