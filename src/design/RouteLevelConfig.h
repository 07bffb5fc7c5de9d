#pragma once
#include <cstdint>

// Declared with the route rows; no table fills it.
class RouteLevelConfig {
public:
    int32_t id = 0;
    int32_t routeId = 0;
    int32_t level = 0;
    int32_t expNeeds = 0;
    int32_t moneyNeeds = 0;
    int32_t basePrice = 0;
    int32_t flightCount = 0;
    int32_t firstFlightHour = 0;
    int32_t firstFlightMin = 0;
};
