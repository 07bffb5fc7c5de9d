/*
 * Names the weather codes and derives a danger value, a sprite name and text keys from them.
 * Sprites go through GetWeatherTrueIdx(), so strengths of one kind share a picture, while the
 * texts use the full code.
 */
#pragma once
#include <cstdint>
#include <string>

// Weather codes: the tens digit is the kind, the units digit its strength.
class CityWeather {
public:
    static inline const int32_t sun = 1;
    static inline const int32_t cloud = 2;
    static inline const int32_t sun_leaves = 3;
    static inline const int32_t sun_flowers = 4;
    static inline const int32_t cloud_leaves = 5;
    static inline const int32_t cloud_flowers = 6;
    static inline const int32_t rain_light = 12;
    static inline const int32_t rain_middle = 13;
    static inline const int32_t rain_heavy = 14;
    static inline const int32_t snow_light = 22;
    static inline const int32_t snow_middle = 24;
    static inline const int32_t snow_heavy = 26;
    static inline const int32_t fog = 37;
    static inline const int32_t lighting = 47;
    static inline const int32_t birds = 59;

    // Codes up to 10 carry no danger; above that only the units digit counts, so 14 gives 4 * 3 =
    // 12 and 26 gives 18.
    static int32_t WeatherDanger(int32_t code) { return code <= 10 ? 0 : (code % 10) * 3; }
    static int32_t GetWeatherTrueIdx(int32_t code);
    static std::string GetSpriteName(int32_t code) { return "weather_" + std::to_string(GetWeatherTrueIdx(code)); }
    static std::string GetWeatherName(int32_t code);
    static std::string GetWeatherNameS(int32_t code);
};
