/*
 * Maps weather codes to picture indexes and to text keys.
 */
#include "design/CityWeather.h"

#include "design/DesignText.h"

// Single-digit codes are matched by name, the rest by tens. The thirties give 6 and the forties 5,
// so fog (37) gives 6; a code matching no case gives 1.
int32_t CityWeather::GetWeatherTrueIdx(int32_t code) {
    if (code == sun || code == sun_leaves || code == sun_flowers) return 1;
    if (code == cloud || code == cloud_leaves || code == cloud_flowers) return 2;
    if (code >= 11 && code <= 19) return 3;
    if (code >= 21 && code <= 29) return 4;
    if (code >= 31 && code <= 39) return 6;
    if (code >= 41 && code <= 49) return 5;
    return 1;
}

std::string CityWeather::GetWeatherName(int32_t code) { return DesignText::Get("weather_" + std::to_string(code)); }
std::string CityWeather::GetWeatherNameS(int32_t code) { return DesignText::Get("weatherS_" + std::to_string(code)); }
