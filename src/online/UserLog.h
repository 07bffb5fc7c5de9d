#pragma once
// One entry of the player-behaviour log; nothing creates one.
#include <cstdint>

struct UserLog {
    int32_t userId = 0;
    int32_t slotId = 0;
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t gameYear = 0;
    int32_t gameMonth = 0;
    int32_t gameDay = 0;
    int32_t behaviorId = 0;
};
