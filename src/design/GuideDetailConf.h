/*
 * Holds one row of the guideDetailConf table as plain data; JsonLoader::loadNBGuideDetails fills
 * it, and a missing column leaves zero, false or empty text.
 */
#pragma once
#include <cstdint>
#include <string>

// One step of a newbie guide.
class GuideDetailConf {
public:
    int32_t guideGid = 0;
    int32_t scenarioId = 0;
    int32_t step = 0;
    int32_t passType = 0;
    int32_t gameStateId = 0;
    std::string nameTarget1;
    std::string nameTarget2;
    std::string comment;
    bool bDarkScreen = false;
    bool active4UI = false;
    int32_t frameID = 0;
    int32_t tabID = 0;
    int32_t cafeLevel = 0;
    bool bOnlyOnce = false;
};
