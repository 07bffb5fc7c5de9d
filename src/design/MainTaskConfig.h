/*
 * Extends a task row with what gates and orders main tasks: level, bOpen and cityLevel feed
 * IsAvailable(), priority feeds Compare().
 */
#pragma once
#include "design/TaskRowConfig.h"

#include <cstdint>
#include <string>

class MainTaskConfig : public TaskRowConfig {
public:
    int32_t guideId = 0;
    bool bOpen = false;
    int32_t prevId = 0;
    int32_t level = 0;
    int32_t cityLevel = 0;
    int32_t priority = 0;

    std::string Name() const;
    // Shown as written: the row's text, not a key.
    const std::string& Desc() const { return desc; }
    bool IsBuildTask() const { return category == 1; }
    std::string IconSpriteName() const;
    bool IsAvailable() const;
    // Negative when a goes before b, positive when after.
    static int Compare(const MainTaskConfig& a, const MainTaskConfig& b);
};
