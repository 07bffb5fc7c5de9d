/*
 * Numbers the occasions for a dialogue. The chat values run against the mood: chatMood4 is 4 and
 * chatMood0 is 8.
 */
#pragma once
#include <cstdint>

class NPCDialogContext {
public:
    static inline const int32_t employ = 1;
    static inline const int32_t salary = 2;
    static inline const int32_t bonus = 3;
    static inline const int32_t chatMood4 = 4;
    static inline const int32_t chatMood3 = 5;
    static inline const int32_t chatMood2 = 6;
    static inline const int32_t chatMood1 = 7;
    static inline const int32_t chatMood0 = 8;
};
