/*
 * Fills a dialogue line's text with details of a given city, found through the current design
 * holder.
 */
#include "design/PBScenarioConf.h"

#include "design/CityConfig.h"
#include "design/DesignText.h"
#include "design/FoodConfig.h"
#include "design/GameDesignHolder.h"

std::string PBScenarioConf::GetCityParamString(int32_t cityId, int32_t param) {
    const auto& holder = GameDesignHolder::Current();
    auto city = holder.GetCityById(cityId);
    if (!city) return {};
    if (param == 11) return city->Name();
    if (param == 12) {
        auto food = holder.GetCityFood(cityId);
        return food ? food->Name() : std::string();
    }
    // Shifts to a zero-based spot: 13 gives spot 0 and 16 gives spot 3.
    if (param >= 13 && param <= 16) return city->SpotName(param - 13);
    return {};
}

std::string PBScenarioConf::GetLocalizedString(int32_t cityId) const {
    // A parameter of 0 or less fills its place with an empty text.
    auto fill = [cityId](int32_t param) { return param > 0 ? GetCityParamString(cityId, param) : std::string(); };
    return DesignText::Format(DesignText::Get(localization), {fill(paramType1), fill(paramType2)});
}
