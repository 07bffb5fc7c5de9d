#pragma once
#include <cstdint>
#include <vector>

// One company level: its standards (kind, target value pairs) and unlocks.
class LevelConfig {
public:
    int32_t id = 0;
    std::vector<int32_t> standards;
    std::vector<int32_t> values;
    int32_t rivalService = 0;
    std::vector<int32_t> unlocks;
    std::vector<int32_t> rivalServiceLevels;
    bool bOpen = false;

    int32_t GetIncomeRequireMent() const;
    int32_t GetRivalServiceLevel(int32_t itemType) const;
};
