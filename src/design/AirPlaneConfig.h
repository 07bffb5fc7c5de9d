/*
 * Plain data record of an aeroplane model, with no behaviour.
 */
#pragma once
#include <cstdint>
#include <string>

class AirPlaneConfig {
public:
    int32_t id = 0;
    std::string name;
    std::string desc;
    std::string prefab;
    int32_t maxSeatCount = 0;
    int32_t speed = 0;
};
