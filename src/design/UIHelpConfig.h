/*
 * One help row, tied by number to a frame and a tab.
 */
#pragma once
#include <cstdint>
#include <string>

class UIHelpConfig {
public:
    int32_t id = 0;
    int32_t frameId = 0;
    int32_t frameTab = 0;
    int32_t helpType = 0;
    std::string desc;
    int32_t guideContent = 0;
};
