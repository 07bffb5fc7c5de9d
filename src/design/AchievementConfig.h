/*
 * Adds a tab number to the shared task row, plus text lookups and a sort comparison.
 */
#pragma once
#include "design/TaskRowConfig.h"

#include <cstdint>
#include <string>

class AchievementConfig : public TaskRowConfig {
public:
    int32_t tab = 0;

    std::string Name() const;
    std::string Desc() const;
    static int Compare(const AchievementConfig& a, const AchievementConfig& b);
};
