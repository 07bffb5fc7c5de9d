/*
 * One skill row. The type picks the name and description texts, spriteType picks the picture, and
 * effectType together with rangeType decides how the description uses the rest.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class SkillConfig {
public:
    int32_t id = 0;
    std::string name;
    int32_t level = 0;
    int32_t type = 0;
    bool bAvailable = false;
    int32_t effectType = 0;  // SkillEffectType
    bool effectOk = false;
    float effectParam1 = 0.0f;
    float effectParam2 = 0.0f;
    float effectParam3 = 0.0f;
    std::string effectDesc;
    int32_t rangeType = 0;  // SkillEffectRange
    // EffectDesc reads the entries by case: route ids for range 2, locations for 3, weathers for
    // 5, levels for 6, food ids for 7.
    std::vector<int32_t> rangeList;
    int32_t spriteType = 0;

    std::string Name() const;
    std::string SpriteName() const;
    std::string EffectDesc() const;
};
