/*
 * Derives a city's display texts, sprite and atlas names and spot positions from its row. Texts
 * come from keys built on the id, not from the row's name and desc fields. Levels count from 0
 * while sprite and spot keys count from 1, so level 0 of city 7 reads "citySpotName_7_1".
 */
#include "design/CityConfig.h"

#include "design/DesignText.h"

std::string CityConfig::Name() const { return DesignText::Get("cityName_" + std::to_string(id)); }
std::string CityConfig::Desc() const { return DesignText::Get("cityDesc_" + std::to_string(id)); }
std::string CityConfig::SpriteName(int32_t level) const { return prefix + std::to_string(level + 1); }

// The spot keys carry the city and the spot number: the key is formatted, then looked up.
std::string CityConfig::SpotName(int32_t level) const {
    return DesignText::Get(DesignText::Format("citySpotName_{0}_{1}", {std::to_string(id), std::to_string(level + 1)}));
}
std::string CityConfig::SpotDesc(int32_t level) const {
    return DesignText::Get(DesignText::Format("citySpot_{0}_{1}", {std::to_string(id), std::to_string(level + 1)}));
}

// A level outside the position list, or a city with no spots, gives the origin instead of reading
// out of bounds.
glm::vec3 CityConfig::SpotPos(int32_t level) const {
    if (spots.empty() || level < 0 || level >= static_cast<int32_t>(spotPosList.size())) return glm::vec3(0.0f);
    return spotPosList[static_cast<std::size_t>(level)];
}

// With no foods listed, a name is made up from the city's and idx is not range-checked; otherwise
// an idx outside the list gives an empty string.
std::string CityConfig::FoodName(int32_t idx) const {
    if (foods.empty()) return Name() + " special " + std::to_string(idx);
    if (idx < 0 || idx >= static_cast<int32_t>(foods.size())) return std::string();
    return foods[static_cast<std::size_t>(idx)];
}

std::string CityConfig::LocationName(int32_t location) {
    if (location < 1 || location > 3) return std::string();
    return DesignText::Get("cityLocation_" + std::to_string(location));
}

std::string CityConfig::AtlasName() const { return id > 16 ? "Atlas/CitySpots1" : "Atlas/CitySpots"; }
