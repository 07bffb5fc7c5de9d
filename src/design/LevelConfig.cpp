/*
 * Looks up a company level's targets in its parallel lists, falling back to a fixed value when
 * nothing matches.
 */
#include "design/LevelConfig.h"

int32_t LevelConfig::GetIncomeRequireMent() const {
    for (std::size_t i = 0; i < standards.size(); ++i)
        if (standards[i] == 6) return i < values.size() ? values[i] : 999999999;
    return 999999999;
}

// Item 12001 reads index 0 and 12003 index 2.
int32_t LevelConfig::GetRivalServiceLevel(int32_t itemType) const {
    if (itemType <= 12000) return 0;
    const int64_t i = static_cast<int64_t>(itemType) - 12001;
    return i < static_cast<int64_t>(rivalServiceLevels.size()) ? rivalServiceLevels[static_cast<std::size_t>(i)] : 0;
}
