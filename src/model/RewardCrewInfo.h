#pragma once
// The crew pair a campaign of a sub-type offers.
#include <cstdint>

struct RewardCrewInfo {
    int32_t subType = 0;
    int32_t pilotId = 0;
    int32_t hostressId = 0;
};
