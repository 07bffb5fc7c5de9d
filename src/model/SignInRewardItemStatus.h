#pragma once
// One slot of the login reward list the player data service keeps.
#include <cstdint>
#include <memory>

struct Reward;

struct SignInRewardItemStatus {
    std::shared_ptr<Reward> reward;
    int32_t day = 0;
    bool bAvaiable = false;
    bool bGot = false;
};
