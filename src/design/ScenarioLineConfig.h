#pragma once
// One line of a scenario at run time, built from its table row.
#include <cstdint>
#include <string>

class PBScenarioConf;

class ScenarioLineConfig {
public:
    static constexpr float TimeScale = 2.0f;

    explicit ScenarioLineConfig(const PBScenarioConf& pbConf);

    // The line's text in the current language.
    std::string DialogID() const;

    std::string originalText;  // the text key
    int32_t RoleID = 0;
    int32_t LeftSide = 0;
    int32_t AnimationType = 0;
    int32_t ExpressionType = 0;
    int32_t DialogType = 0;
    int32_t paramType1 = 0;
    int32_t paramType2 = 0;
    int32_t paramType3 = 0;
    int32_t relationParam = 0;
    int32_t stepID = 0;  // the row's serial index
};
