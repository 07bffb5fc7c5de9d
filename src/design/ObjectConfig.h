/*
 * Holds one object row and builds its display texts from it. Name() uses name as the end of a text
 * key and Desc() uses desc as a whole key, while the other texts and the sprite depend on id
 * alone.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "design/ObjectLevelConfig.h"

// One kind of airport object; its level rows are linked by the holder.
class ObjectConfig {
public:
    int32_t id = 0;
    int32_t parent = 0;
    bool bContainer = false;
    bool bParam = false;
    float serviceTime = 0.0f;
    std::string name;
    std::string desc;
    std::vector<int32_t> children;
    std::vector<int32_t> childrenInitLevel;
    // Shared ownership: a level row lives while this list holds it.
    std::vector<std::shared_ptr<ObjectLevelConfig>> allLevels;
    std::string lockedPrefab;
    bool bInBuildList = false;
    std::vector<int32_t> addOns;
    bool bRefreshPathNodes = false;
    int32_t charAnim = 0;
    bool playServiceAnimAtOnce = false;
    int32_t size = 0;

    std::string Name() const;
    std::string PureName() const;
    std::string ScreenName() const;
    std::string Desc() const;
    std::string SpriteName() const;
};
