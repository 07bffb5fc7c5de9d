/*
 * Holds one city's table row and declares the values derived from it. The methods read the fields
 * afresh on each call and cache nothing, so a changed row shows at once.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

// One city of the world map.
class CityConfig {
public:
    int32_t id = 0;
    // Name() does not read this; it looks up a key made from id.
    std::string name;
    std::string desc;
    float posX = 0.0f;
    float posY = 0.0f;
    std::vector<std::string> foods;
    // SpotPos() tests only whether this is empty; its index is checked against spotPosList.
    std::vector<std::string> spots;
    std::vector<glm::vec3> spotPosList;
    std::string prefix;
    int32_t treeType = 0;
    int32_t locationType = 0;  // 1 temperate, 2 tropic, 3 frigid
    bool bOpen = false;

    std::string Name() const;
    std::string Desc() const;
    std::string SpriteName(int32_t level) const;
    std::string SpotName(int32_t level) const;
    std::string SpotDesc(int32_t level) const;
    glm::vec3 SpotPos(int32_t level) const;
    std::string FoodName(int32_t idx) const;
    static std::string LocationName(int32_t location);
    std::string AtlasName() const;
};
