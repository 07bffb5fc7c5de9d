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
};
