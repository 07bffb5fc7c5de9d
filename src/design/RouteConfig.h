#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "design/IntMap.h"
#include "design/RouteLevelConfig.h"

// One route from the home city to a destination.
class RouteConfig {
public:
    static inline const int32_t maxFlightCount = 5;

    int32_t id = 0;
    int32_t startCity = 0;
    int32_t endCity = 0;
    std::string desc;
    std::string codePrefix;
    int32_t distance = 0;
    int32_t moneyCost = 0;
    int32_t timeCost = 0;
    int32_t baseTicketPrice = 0;
    int32_t initialPassengerCount = 0;
    IntMap<std::shared_ptr<RouteLevelConfig>> levelInfos;  // never filled
    std::vector<int32_t> flightCost;
    std::vector<int32_t> flightTakeOffHour;
    int32_t gateNumber = 0;
    int32_t requiredMainLv = 0;
    std::vector<int32_t> requiredMainLv4Flights;
    std::vector<int32_t> threshold;
    int32_t difficulty = 0;
    bool bOpen = false;

    std::string Name() const;
    // The price of flight number n + 1; -1 past the list.
    int32_t GetNewFlightCost(int32_t n) const;
    // The company level flight number n + 1 needs; -1 past the list.
    int32_t GetNewFlightRequiredMainLv(int32_t n) const;
};
