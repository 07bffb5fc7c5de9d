/*
 * Extends the shared task row with an open flag and an inclusive company level range, both tested
 * by IsAvailable().
 */
#pragma once
#include "design/TaskRowConfig.h"

#include <cstdint>
#include <string>

class DailyTaskConfig : public TaskRowConfig {
public:
    int32_t guideId = 0;
    bool bOpen = false;
    int32_t minLevel = 0;
    int32_t maxLevel = 0;

    std::string Name() const;
    std::string Desc() const;
    bool IsAvailable() const;
    static int Compare(const DailyTaskConfig& a, const DailyTaskConfig& b);
};
