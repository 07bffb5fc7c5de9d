/*
 * Data for one transition: which mask covers it, which scene loads and which state follows with
 * its own parameter.
 */
#pragma once
#include "gui/GameStateParam.h"

#include <array>
#include <memory>
#include <string>

// An animated scene transition with a mask template per style.
class SwitchingStateParam : public GameStateParam {
public:
    // The values index SwitchingPrefabs, so both must keep the same order; Cloud = 1 picks the
    // second path.
    enum class SwitchingStyle { Gate = 0, Cloud = 1, Normal = 2, Fan = 3 };

    SwitchingStyle Style = SwitchingStyle::Gate;
    std::array<std::string, 4> SwitchingPrefabs{
        "SceneSwitching/GateSwitching/SceneSwitchingMask",
        "SceneSwitching/CloudSwitching/SceneSwitchingCloudMask",
        "SceneSwitching/NormalSwitching/SwitchinRealisticPrefab",
        "SceneSwitching/FanSwitching/FanSwitchingPrefab",
    };
    int TargetSceneGameStateID = 0;
    // Empty when no scene needs loading and only the state changes.
    std::string TargetSceneName;
    std::shared_ptr<GameStateParam> TargetSceneParam;
    bool bManualClose = false;
    bool bAdditive = false;

    const std::string& PrefabPath() const { return SwitchingPrefabs[static_cast<size_t>(Style)]; }
};
