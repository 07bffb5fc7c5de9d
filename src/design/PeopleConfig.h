#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "design/GameConfig.h"

// One person: a pilot (type 0), a hostess (type 1) or someone else.
class PeopleConfig {
public:
    int32_t id = 0;
    std::string name;
    int32_t gender = 0;
    int32_t baseSalary = 0;
    std::vector<int32_t> skills;  // skill types
    int32_t strength = 0;
    int32_t charm = 0;
    int32_t quality = 0;  // 0 C, 1 B, 2 A, 3 S
    int32_t stemina = 0;
    int32_t type = 0;
    int32_t coupleId = 0;
    int32_t coupleEffectType = 0;
    int32_t coupleEffectParam = 0;
    bool bCanSearch = false;

    std::string Name() const;
    int32_t Stars() const;
    std::string Quality() const;
    GameConfig::RGBA QualityColor() const;
    int32_t BaseMoodMax() const { return stemina; }
    int32_t FlightSafe() const { return strength + 85; }
    std::string AbilityStr1() const;
    std::string SpriteName() const;
    std::string AtlasName() const;
    std::string TypeSprite() const;
    std::string TypeString() const;
    // The value of the last of this person's skills of that kind that applies on the route.
    float GetSkillEffectValue(int32_t effectType, int32_t routeId) const;
};
