#pragma once
// One scenario: its lines by serial index. A repeated index replaces the
// earlier line, so the design table can patch a line with a later row.
#include <cstdint>
#include <map>
#include <memory>

#include "design/ScenarioLineConfig.h"

class PBScenarioConf;

class ScenarioConfig {
public:
    explicit ScenarioConfig(int32_t scenarioID) : ScenarioID(scenarioID) {}

    void ParseAndAddLineConfig(const PBScenarioConf& pbConf);
    // The line of a serial index, or null.
    const ScenarioLineConfig* GetLine(int32_t serialIndex) const;
    int32_t Count() const { return static_cast<int32_t>(scenarioLines.size()); }

    std::map<int32_t, std::shared_ptr<ScenarioLineConfig>> scenarioLines;
    int32_t ScenarioID = 0;
};
