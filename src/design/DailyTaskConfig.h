#pragma once
#include <cstdint>
#include <string>

class DailyTaskConfig {
public:
    int32_t id = 0;
    int32_t category = 0;
    std::string name;
    std::string desc;
    int32_t count = 0;
    int32_t param = 0;
    int32_t rewardType = 0;
    int32_t rewardCount = 0;
    int32_t guideId = 0;
    bool bOpen = false;
    int32_t minLevel = 0;
    int32_t maxLevel = 0;
    int32_t rewardCount4IAP = 0;

    std::string Name() const;
    std::string Desc() const;
    int32_t RewardCount() const;
    bool IsAvailable() const;
    static int Compare(const DailyTaskConfig& a, const DailyTaskConfig& b);
};
