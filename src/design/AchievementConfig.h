#pragma once
#include <cstdint>
#include <string>

class AchievementConfig {
public:
    int32_t id = 0;
    int32_t category = 0;
    std::string name;
    std::string desc;
    int32_t count = 0;
    int32_t param = 0;
    int32_t rewardType = 0;
    int32_t rewardCount = 0;
    int32_t rewardCount4IAP = 0;
    int32_t tab = 0;

    std::string Name() const;
    std::string Desc() const;
    int32_t RewardCount() const;
    static int Compare(const AchievementConfig& a, const AchievementConfig& b);
};
