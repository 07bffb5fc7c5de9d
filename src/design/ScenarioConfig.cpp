/*
 * Keeps a scenario's lines in a map keyed by the row's serial index and looks them up there.
 */
#include "design/ScenarioConfig.h"

#include "design/PBScenarioConf.h"

void ScenarioConfig::ParseAndAddLineConfig(const PBScenarioConf& pbConf) {
    scenarioLines[pbConf.serialIndex] = std::make_shared<ScenarioLineConfig>(pbConf);
}

// The map keeps ownership of the line, so don't hold the pointer across a later parse that may
// replace it.
const ScenarioLineConfig* ScenarioConfig::GetLine(int32_t serialIndex) const {
    auto it = scenarioLines.find(serialIndex);
    return it == scenarioLines.end() ? nullptr : it->second.get();
}
