#pragma once
#include <cstdint>
#include <string>

class ObjectLevelConfig;

// The kinds of a facility level's effect slots.
class ObjectEffectType {
public:
    static inline const int32_t queuePointCount = 1;
    static inline const int32_t waitTime = 2;
    static inline const int32_t decoration = 3;
    static inline const int32_t satisfication = 4;
    static inline const int32_t seatCount = 5;
    static inline const int32_t routeHotness = 6;
    static inline const int32_t ticketPrice = 7;
    static inline const int32_t fuelCost = 8;
    static inline const int32_t advIncome = 9;
    static inline const int32_t investIncome = 10;
    static inline const int32_t cafe_table = 21;
    static inline const int32_t cafe_dish = 22;
    static inline const int32_t toilet_cubic = 23;
    static inline const int32_t bookStore_shelf = 24;
    static inline const int32_t bookStore_book = 25;
    static inline const int32_t shop_shelf = 26;
    static inline const int32_t shop_good = 27;
    static inline const int32_t airplaneRequirement = 31;

    // The text key of a kind's name; empty for advIncome and unknown kinds.
    static std::string EffectNameKey(int32_t kind);
    static std::string GetEffectName(int32_t kind);
    // The coloured effect text of one slot (1..4) for the detail screens. curLevel
    // or nextLevel may be null; facilityServiceTime is the built facility's current
    // service time, which the waiting-time kind shows.
    static std::string GetEffectValue(const ObjectLevelConfig* curLevel, const ObjectLevelConfig* nextLevel,
                                      float facilityServiceTime, int32_t slot);
};
