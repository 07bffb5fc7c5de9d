/*
 * One review row, tied to an object and a level, with a good-or-bad flag.
 */
#pragma once
#include <cstdint>
#include <string>

class ReviewConfig {
public:
    int32_t id = 0;
    int32_t objectId = 0;
    int32_t objectLv = 0;
    bool bGood = false;
    std::string text;

    std::string Text() const;
};
