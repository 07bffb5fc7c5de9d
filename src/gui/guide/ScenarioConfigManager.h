#pragma once
// Scenario and NPC-dialogue indexes of the guide player, built from the scenario lines.
#include <cstdint>
#include <memory>
#include <vector>

#include "design/IntMap.h"
#include "design/PBScenarioConf.h"

class ScenarioConfigManager {
public:
    using Lines = std::vector<std::shared_ptr<PBScenarioConf>>;

    // A scenario per pk with its lines in order; an NPC dialogue set per dialogType
    // above 2 (with the relationParam of its first line); the interaction-command
    // lines (dialogType above 100).
    void ParseConfig(const Lines& lines);

    IntMap<Lines> scenarios;
    IntMap<int32_t> npcDialogRelations;
    IntMap<Lines> npcDialogSets;
    Lines interactionCommands;
};
