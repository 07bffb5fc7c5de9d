/*
 * Files each scenario line in overlapping indexes: dialogType 101 goes under its pk, into an NPC
 * set and among the commands, dialogType 2 under its pk alone.
 */
#include "gui/guide/ScenarioConfigManager.h"

void ScenarioConfigManager::ParseConfig(const Lines& lines) {
    for (const auto& line : lines) {
        if (!line) continue;
        scenarios.GetOrAdd(line->pk).push_back(line);
        if (line->dialogType > 2) {
            npcDialogRelations.TryAdd(line->dialogType, line->relationParam);
            npcDialogSets.GetOrAdd(line->dialogType).push_back(line);
        }
        if (line->dialogType > 100) interactionCommands.push_back(line);
    }
}
