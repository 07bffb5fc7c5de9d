#pragma once
// The columns main tasks, daily tasks and achievements share, and the reward they pay.
#include <cstdint>
#include <string>

class TaskRowConfig {
public:
    int32_t id = 0;
    int32_t category = 0;  // TaskCategory for main tasks
    std::string name;
    std::string desc;
    int32_t count = 0;
    int32_t param = 0;
    int32_t rewardType = 0;
    int32_t rewardCount = 0;
    int32_t rewardCount4IAP = 0;

    // The in-app-purchase count when purchases are on.
    int32_t RewardCount() const;
};
