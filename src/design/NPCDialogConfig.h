#pragma once
// A set of scenarios that share one dialog type (NPC talk and interaction sets).
#include <cstdint>
#include <memory>

#include "design/IntMap.h"
#include "design/ScenarioConfig.h"

class NPCDialogConfig {
public:
    NPCDialogConfig(int32_t dialogType, int32_t relationParam) : DialogType(dialogType), RelationParam(relationParam) {}

    // Adds the row's line to the scenario of its pk, creating that scenario when absent.
    void ParseAndAddLineConfig(const PBScenarioConf& pbConf);
    // A scenario of the set, uniformly at random; null for an empty set.
    std::shared_ptr<ScenarioConfig> GetRandomConfig() const;
    // The scenario of the first id in the set (the arguments are not consulted).
    std::shared_ptr<ScenarioConfig> GetConfigForInteractCmd(int32_t cmdId, int32_t param) const;

    IntMap<std::shared_ptr<ScenarioConfig>> dialogs;
    int32_t DialogType = 0;
    int32_t RelationParam = 0;
};
