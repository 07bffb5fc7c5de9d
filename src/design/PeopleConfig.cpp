/*
 * Derives a staff member's texts, sprites and colours from the row, and works out what the
 * member's skills give on a route. Type 0 is told apart from the other types in the ability,
 * atlas, icon and type name. GetSkillEffectValue() joins skill rows from the design holder with
 * the live route from the DesignRuntime hook.
 */
#include "design/PeopleConfig.h"

#include <algorithm>

#include "design/DesignRuntime.h"
#include "design/DesignText.h"
#include "design/GameDesignHolder.h"

std::string PeopleConfig::Name() const { return DesignText::Get("pName_" + std::to_string(id)); }
// Below id 18000 quality is offset by 3: quality 2 gives 5 stars, while from 18000 on it gives 2.
int32_t PeopleConfig::Stars() const { return id < 18000 ? quality + 3 : quality; }
std::string PeopleConfig::Quality() const { return DesignText::Get("quality_" + std::to_string(quality)); }

// The colour numbers run against quality: 0 takes colour 3 and 2 takes colour 1.
GameConfig::RGBA PeopleConfig::QualityColor() const {
    switch (quality) {
        case 0: return GameConfig::itemQualityColor3;
        case 1: return GameConfig::itemQualityColor2;
        case 2: return GameConfig::itemQualityColor1;
        default: return GameConfig::itemQualityColor4;
    }
}

// The closing colour code has no opening one here, so the caller puts the colour in front.
std::string PeopleConfig::AbilityStr1() const { return std::to_string(type == 0 ? strength : charm) + "[-]"; }
std::string PeopleConfig::SpriteName() const { return "staff_" + std::to_string(id); }
std::string PeopleConfig::AtlasName() const { return type == 0 ? "Atlas/crew" : "Atlas/crew1"; }
std::string PeopleConfig::TypeSprite() const { return type == 0 ? "icon_12003" : "icon_12004"; }
std::string PeopleConfig::TypeString() const {
    return DesignText::Get(type == 0 ? "objName_220301" : "objName_220401");
}

namespace {
bool Has(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }
}  // namespace

float PeopleConfig::GetSkillEffectValue(int32_t effectType, int32_t routeId) const {
    const GameDesignHolder& holder = GameDesignHolder::Current();
    float result = 0.0f;
    for (int32_t s : skills) {
        // Skills are read at level 1; a missing row, one not marked effectOk or one of another
        // effect is passed over.
        auto skill = holder.GetSkillConfig(s, 1);
        if (!skill || !skill->effectOk || skill->effectType != effectType) continue;
        const int32_t range = skill->rangeType;
        bool applies = false;
        if (range == 1) {
            applies = false;
        } else if (range >= 2 && range <= 8) {
            DesignRuntime::CompanyRoute route;
            // Without the hook, or when it does not find the route, skills limited to a route do
            // not apply.
            if (DesignRuntime::findCompanyRoute && DesignRuntime::findCompanyRoute(routeId, route)) {
                const auto& list = skill->rangeList;
                switch (range) {
                    case 2: applies = Has(list, route.type); break;
                    case 3: {
                        // route.type is the id of the route's design row, whereas routeId names
                        // the company's own route.
                        auto rc = holder.GetRouteConfig(route.type);
                        auto city = rc ? holder.GetCityById(rc->endCity) : nullptr;
                        applies = city && Has(list, city->locationType);
                        break;
                    }
                    case 4:
                        // The smallest listed level decides: with 3 and 6 listed, a level 4 route
                        // qualifies. An empty list matches nothing.
                        applies = std::any_of(list.begin(), list.end(), [&](int32_t v) { return route.level >= v; });
                        break;
                    case 5: applies = Has(list, route.weather); break;
                    case 6: applies = Has(list, route.airplaneLevel); break;
                    case 7:
                        applies = std::any_of(route.foodIds.begin(), route.foodIds.end(),
                                              [&](int32_t f) { return Has(list, f); });
                        break;
                    case 8:
                        applies = std::any_of(route.foodIds.begin(), route.foodIds.end(), [&](int32_t f) {
                            auto food = holder.GetFoodById(f);
                            return food && Has(list, food->category);
                        });
                        break;
                }
            }
        } else {
            // Range types outside 1 to 8, 0 included, apply without looking at the route.
            applies = true;
        }
        // Values are not summed: if two skills apply with 5 and 3 in that order, the result is 3.
        // With none it stays 0.
        if (applies) result = skill->effectParam1;
    }
    return result;
}
