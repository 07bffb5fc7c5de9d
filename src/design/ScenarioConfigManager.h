#pragma once
// The scripted talks of the scenario table: each scenario by id, the NPC
// dialogue sets by dialog type (above 2) and the interaction sets (above 100).
#include <cstdint>
#include <memory>
#include <vector>

#include "design/IntMap.h"
#include "design/PBScenarioConf.h"
#include "design/NPCDialogConfig.h"
#include "design/ScenarioConfig.h"

class ScenarioConfigManager {
public:
    using Lines = std::vector<std::shared_ptr<PBScenarioConf>>;

    void ParseConfig(const Lines& pbConfList);

    // The scenario of an id, or null.
    std::shared_ptr<ScenarioConfig> QueryConfig(int32_t gid) const;
    // A random scenario of the NPC set of a dialog type, or null.
    std::shared_ptr<ScenarioConfig> QueryDialog(int32_t dialogType) const;
    // The first scenario of the first interaction set with this type and parameter, or null.
    std::shared_ptr<ScenarioConfig> QueryDialogByInteractCmd(int32_t cmd, int32_t param) const;

    IntMap<std::shared_ptr<ScenarioConfig>> gidScenarioMap;
    IntMap<std::shared_ptr<NPCDialogConfig>> dialogTypeScenarioMap;
    std::vector<std::shared_ptr<NPCDialogConfig>> dialogOfInteractCmdList;
};
