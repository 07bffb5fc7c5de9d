#pragma once
// One character of the legacy server character list; the player data service keeps none.
// Apart from the service so the login state can hold one without the service's header.
#include "engine/core/Containers.h"

#include <cstdint>

struct SaveSlotInfo {
    int32_t charIndex = 0;
    engine::Text charName;
    int32_t mana = 0;
    int32_t coin = 0;
    engine::Text charId;
    bool bHasBin = false;
};
