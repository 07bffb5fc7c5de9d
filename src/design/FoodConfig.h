/*
 * Holds one food's table row, with lookups derived from its id and a comparison that asks the game
 * what is researched.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class FoodConfig {
public:
    int32_t id = 0;
    std::string name;
    int32_t category = 0;
    int32_t level = 0;
    int32_t upgradeCost = 0;
    int32_t upgradeTime = 0;
    float produceTime = 0.0f;
    int32_t effect = 0;
    // City id, or 0 for none; IsCitySpeical() tests for a value above 0.
    int32_t effectCity = 0;
    int32_t cost = 0;
    std::string desc;

    std::string Name() const;
    std::string Desc() const;
    std::string SpriteName() const;
    bool IsCitySpeical() const { return effectCity > 0; }
    // Researched foods first, then by id.
    static int Compare(const FoodConfig& a, const FoodConfig& b);
};
