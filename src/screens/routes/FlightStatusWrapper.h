#pragma once
// The view of the flight board: one row per scheduled flight.
#include "gui/ViewNames.h"
#include <vector>

#include "engine/core/Component.h"

class FlightStatusItem;

class FlightStatusWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    FlightStatusWrapper();
    void Awake() override;
    void Init();

    std::vector<FlightStatusItem*> allFlgihtItems;
};
