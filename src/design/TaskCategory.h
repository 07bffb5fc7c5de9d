/*
 * Category numbers for tasks, which main tasks carry in TaskRowConfig::category. The table rows
 * hold the bare numbers, so changing a value here would part the code from the data. The values
 * have gaps and don't suit array indexes.
 */
#pragma once
#include <cstdint>

class TaskCategory {
public:
    static inline const int32_t buildFacility = 1;
    static inline const int32_t companyLevel = 2;
    static inline const int32_t cityLevel = 3;
    /* The numbers jump from 3 to 10 here, and 12 and 13 have no name in this list. */
    static inline const int32_t newRoute = 10;
    static inline const int32_t flightCount = 11;
    static inline const int32_t upgradeAirplane = 14;
    static inline const int32_t upgradeSeat = 15;
    static inline const int32_t assignFood = 16;
    static inline const int32_t upgradeEntertainment = 17;
    static inline const int32_t investShopping = 20;
    static inline const int32_t investTransport = 21;
    static inline const int32_t investSpot = 22;
    static inline const int32_t investHotel = 23;
    /* The staff tasks come in pairs, pilot first and then hostess: 30 and 31 to recruit, 32 and 33
       to train. */
    static inline const int32_t recruitPilot = 30;
    static inline const int32_t recruitHostress = 31;
    static inline const int32_t trainPilot = 32;
    static inline const int32_t trainHostress = 33;
    static inline const int32_t researchFood = 35;
    static inline const int32_t foodLineCount = 36;
    static inline const int32_t productFood = 37;
    /* From here the numbers start again at 501, far from the 37 above, so the two groups can't
       collide. */
    static inline const int32_t login = 501;
    static inline const int32_t adShowTimes = 502;
    static inline const int32_t rechargeTimes = 503;
    static inline const int32_t useDice = 504;
    static inline const int32_t recruitTimes = 505;
    static inline const int32_t useDiamond = 506;
};
