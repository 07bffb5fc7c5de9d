/*
 * Values for SkillConfig::rangeType, which tells how a skill's rangeList is to be read.
 */
#pragma once
#include <cstdint>

class SkillEffectRange {
public:
    static inline const int32_t dayOrNight = 1;
    /* The skill description takes these entries as route ids and shows each route's end city. */
    static inline const int32_t cities = 2;
    static inline const int32_t cityLocation = 3;
    static inline const int32_t cityLevel = 4;
    static inline const int32_t weather = 5;
    static inline const int32_t airplanes = 6;
    static inline const int32_t foods = 7;
    static inline const int32_t foodCategory = 8;
    static inline const int32_t flightCount = 9;
    static inline const int32_t airplaneFacility = 10;
};
