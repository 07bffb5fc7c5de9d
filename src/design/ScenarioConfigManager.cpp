/*
 * Sorts the scenario table's rows into three stores and answers the queries from them. ParseConfig
 * goes over the rows once per store, with null rows skipped, and one row can land in all three.
 * The queries find nothing until it has run.
 */
#include "design/ScenarioConfigManager.h"

void ScenarioConfigManager::ParseConfig(const Lines& rows) {
    for (const auto& row : rows) {
        if (!row) continue;
        auto& sc = gidScenarioMap.GetOrAdd(row->pk);
        // The first row of a pk creates the scenario, and later rows with that pk add their lines
        // to it.
        if (!sc) sc = std::make_shared<ScenarioConfig>(row->pk);
        sc->ParseAndAddLineConfig(*row);
    }
    for (const auto& row : rows) {
        // Type 2 is left out and type 3 is kept. Type 101 passes here and also in the loop below.
        if (!row || row->dialogType <= 2) continue;
        auto& set = dialogTypeScenarioMap.GetOrAdd(row->dialogType);
        // The relation parameter is taken from the row that creates the set.
        if (!set) set = std::make_shared<NPCDialogConfig>(row->dialogType, row->relationParam);
        set->ParseAndAddLineConfig(*row);
    }
    for (const auto& row : rows) {
        if (!row || row->dialogType <= 100) continue;
        // Rows aren't grouped here: three rows of type 101 give three sets, in table order, so
        // that order decides which one a query meets first.
        auto set = std::make_shared<NPCDialogConfig>(row->dialogType, row->relationParam);
        set->ParseAndAddLineConfig(*row);
        dialogOfInteractCmdList.push_back(std::move(set));
    }
}

std::shared_ptr<ScenarioConfig> ScenarioConfigManager::QueryConfig(int32_t gid) const {
    const auto* sc = gidScenarioMap.Find(gid);
    return sc ? *sc : nullptr;
}

std::shared_ptr<ScenarioConfig> ScenarioConfigManager::QueryDialog(int32_t dialogType) const {
    const auto* set = dialogTypeScenarioMap.Find(dialogType);
    // Both the slot and the pointer in it are checked before the set is used.
    return set && *set ? (*set)->GetRandomConfig() : nullptr;
}

std::shared_ptr<ScenarioConfig> ScenarioConfigManager::QueryDialogByInteractCmd(int32_t cmd, int32_t param) const {
    for (const auto& set : dialogOfInteractCmdList)
        if (set->DialogType == cmd && set->RelationParam == param) return set->GetConfigForInteractCmd(cmd, param);
    return nullptr;
}
