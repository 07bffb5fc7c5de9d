/*
 * Builds a route's display name from its end city and answers questions about adding a flight from
 * lists that count from zero.
 */
#include "design/RouteConfig.h"

#include "design/DesignText.h"
#include "design/GameDesignHolder.h"

std::string RouteConfig::Name() const {
    // If the city has no row, the name is just the "fly2" text.
    auto city = GameDesignHolder::Current().GetCityById(endCity);
    return DesignText::Get("fly2") + (city ? city->Name() : std::string());
}

int32_t RouteConfig::GetNewFlightCost(int32_t n) const {
    // With costs {10, 20}, n = 1 gives 20, while n = 2 and n = -1 both give -1.
    if (n < 0 || n >= static_cast<int32_t>(flightCost.size())) return -1;
    return flightCost[static_cast<std::size_t>(n)];
}

int32_t RouteConfig::GetNewFlightRequiredMainLv(int32_t n) const {
    // Checked against this list's own size, which need not match that of flightCost.
    if (n < 0 || n >= static_cast<int32_t>(requiredMainLv4Flights.size())) return -1;
    return requiredMainLv4Flights[static_cast<std::size_t>(n)];
}
