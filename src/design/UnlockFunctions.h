/*
 * Numbers for the game functions that can be unlocked. They run from 1 to 5 and from 11 to 16, so
 * don't loop over them as one range or use them as array indexes.
 */
#pragma once
#include <cstdint>

class UnlockFunctions {
public:
    static inline const int32_t cafe = 1;
    static inline const int32_t adv2Mana = 2;
    static inline const int32_t dailyTasks = 3;
    static inline const int32_t signIn = 4;
    static inline const int32_t lottery = 5;
    static inline const int32_t newRoute = 11;
    static inline const int32_t construction = 12;
    static inline const int32_t food = 13;
    static inline const int32_t employee = 14;
    static inline const int32_t review = 15;
    static inline const int32_t cityDetail = 16;
};
