#pragma once
#include <cstdint>
#include <string>

// One scenario dialogue line.
class PBScenarioConf {
public:
    int32_t pk = 0;
    int32_t serialIndex = 0;
    int32_t roleId = 0;
    int32_t leftSide = 0;
    int32_t animationType = 0;
    int32_t expressionType = 0;
    std::string dialogId;
    int32_t dialogType = 0;
    int32_t paramType1 = 0;
    int32_t paramType2 = 0;
    int32_t paramType3 = 0;
    int32_t relationParam = 0;
    std::string localization;  // a text key

    // The text of a city parameter of passenger talk: 11 the name, 12 its food,
    // 13 to 16 its spots; anything else is empty.
    static std::string GetCityParamString(int32_t cityId, int32_t param);
    // The line's text with {0} and {1} filled for that city.
    std::string GetLocalizedString(int32_t cityId) const;
};
