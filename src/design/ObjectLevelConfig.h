#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

// One level of an airport object; its four effect slots hold ObjectEffectType kinds.
class ObjectLevelConfig {
public:
    int32_t id = 0;
    int32_t objectId = 0;
    int32_t level = 0;
    int32_t costTime = 0;
    int32_t costMoney = 0;
    int32_t costWater = 0;
    int32_t costPower = 0;
    int32_t effectType = 0;
    float effectParam = 0.0f;
    int32_t effectType2 = 0;
    float effectParam2 = 0.0f;
    int32_t effectType3 = 0;
    int32_t effectParam3 = 0;
    int32_t effectType4 = 0;
    int32_t effectParam4 = 0;
    float requiredMainLv = 0.0f;
    std::string name;
    std::string desc;
    std::string prefabName;
    std::string parentName;
    glm::vec3 pos{0.0f, 0.0f, 0.0f};
    glm::vec3 rot{0.0f, 0.0f, 0.0f};
    std::vector<int32_t> gates;
    bool bShowInUnlock = false;
    int32_t prevObjId = 0;
    int32_t prevObjLv = 0;

    std::string Name() const;
    std::string Desc() const;
    int32_t DecorationScore() const;
    int32_t ServiceValue() const;
    std::string SpriteName() const;
    std::string GetAtlasName() const;
    // Slot 1..4: its kind and its parameter as a float (0 for any other slot).
    int32_t SlotType(int32_t slot) const;
    float SlotParam(int32_t slot) const;
};
