/*
 * Values for SkillConfig::effectType. The skill description has cases for 1 to 6 and 11 to 13, and
 * shows the plain text for the others.
 */
#pragma once
#include <cstdint>

class SkillEffectType {
public:
    static inline const int32_t safety = 1;
    static inline const int32_t fuelCost = 2;
    /* Its description names airplanes and gives no number. */
    static inline const int32_t airplaneLicense = 3;
    static inline const int32_t service = 4;
    static inline const int32_t foodCost = 5;
    static inline const int32_t foodEffect = 6;
    static inline const int32_t faciltyEffect = 7;
    static inline const int32_t passengerCount = 8;
    static inline const int32_t goodReview = 9;
    static inline const int32_t noBadReview = 10;
    static inline const int32_t maxMood = 11;
    /* Described with a percentage, unless the range is dayOrNight. */
    static inline const int32_t moodDown = 12;
    static inline const int32_t moodRecover = 13;
    static inline const int32_t wageIncrease = 14;
    static inline const int32_t weather = 15;
};
