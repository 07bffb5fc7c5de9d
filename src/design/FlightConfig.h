/*
 * Plain record linking a take-off hour to a route id.
 */
#pragma once
#include <cstdint>
#include <string>

class FlightConfig {
public:
    int32_t id = 0;
    int32_t routeId = 0;
    int32_t takeOffHour = 0;
    std::string defaultName;
};
