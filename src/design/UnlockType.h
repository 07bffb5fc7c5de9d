/*
 * Values for UnlockConfig::type, which tells what kind of thing an unlock row is about. They are
 * spread from 1 to 1102 with wide gaps, so compare them or use them as map keys, not as array
 * indexes.
 */
#pragma once
#include <cstdint>

class UnlockType {
public:
    static inline const int32_t function = 1;
    static inline const int32_t money = 2;
    static inline const int32_t diamond = 3;
    static inline const int32_t trainbook1 = 4;
    static inline const int32_t trainbook2 = 5;
    static inline const int32_t steminaDrink = 6;
    static inline const int32_t dice = 7;
    static inline const int32_t remoteDice = 8;
    static inline const int32_t skipAdTicket = 9;
    static inline const int32_t saveTimeCard = 10;
    static inline const int32_t crew = 19;
    static inline const int32_t VIP = 98;
    static inline const int32_t skipAdv = 99;
    static inline const int32_t commersialTicket1 = 1001;
    static inline const int32_t commersialTicket2 = 1002;
    /* The value is 1102, not the next number after 1002. */
    static inline const int32_t commersialLotteryTicket2 = 1102;
};
