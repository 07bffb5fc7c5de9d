#pragma once
// A time-limited character pack of the first days, as the player data service lists them.
#include "engine/core/Containers.h"

#include <cstdint>

struct TimeLimitPack {
    int32_t startYear = 0;
    int32_t startMonth = 0;
    int32_t startDay = 0;
    int32_t totalDays = 0;
    engine::Text productId;
    int32_t charactrId = 0;
};
