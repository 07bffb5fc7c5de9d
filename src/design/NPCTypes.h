/*
 * Numbers the kinds of character from zero, so a zeroed field means pilot.
 */
#pragma once
#include <cstdint>

class NPCTypes {
public:
    static inline const int32_t pilot = 0;
    static inline const int32_t hostress = 1;
    static inline const int32_t traveller = 2;
    static inline const int32_t secretary = 3;
    static inline const int32_t resident = 4;
};
