/*
 * Groups dialogue rows into scenarios by pk and hands out one scenario, at random or the first.
 */
#include "design/NPCDialogConfig.h"

#include "design/PBScenarioConf.h"

#include "engine/core/Random.h"

void NPCDialogConfig::ParseAndAddLineConfig(const PBScenarioConf& pbConf) {
    // A reference into the map, so assigning sc below stores the new scenario there.
    auto& sc = dialogs.GetOrAdd(pbConf.pk);
    if (!sc) sc = std::make_shared<ScenarioConfig>(pbConf.pk);
    sc->ParseAndAddLineConfig(pbConf);
}

std::shared_ptr<ScenarioConfig> NPCDialogConfig::GetRandomConfig() const {
    if (dialogs.empty()) return nullptr;
    return dialogs.At(static_cast<std::size_t>(engine::Random::Shared().Range(0, dialogs.Count()))).second;
}

std::shared_ptr<ScenarioConfig> NPCDialogConfig::GetConfigForInteractCmd(int32_t, int32_t) const {
    return dialogs.empty() ? nullptr : dialogs.At(0).second;
}
