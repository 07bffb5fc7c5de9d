/*
 * One unlock row: a level, the kind of thing unlocked and a count.
 */
#pragma once
#include <cstdint>
#include <string>

class UnlockConfig {
public:
    int32_t id = 0;
    std::string name;
    int32_t level = 0;
    int32_t functionId = 0;
    bool bShowHint = false;
    int32_t type = 0;  // UnlockType
    int32_t count = 0;
    std::string iconSprite;
};
