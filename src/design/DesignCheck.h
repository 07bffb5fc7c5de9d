#pragma once
// The ids one design table holds of another's rows, checked once the tables are
// read and before the holder indexes them. An id that points at nothing is an
// error on the engine log naming the table, the row (its position and id) and
// the column, and the row takes the fallback below, so the game goes on:
//
//   routes.startCity, routes.endCity  no city row: the route is closed (never offered)
//   review.objectId                   no objects row: kept, no facility ever shows it
//   unlock.functionId                 no such function: kept, nothing ever unlocks by it
//   levels.unlocks                    no unlock row: the entry is dropped
//   people.skills                     no skills row of that type: the entry is dropped
//   people.coupleId                   no people row: no couple (0)
//   objects.parent                    no objects row: no parent (0)
//   objects.children, objects.addOns  no objects row: the entry (and its initial level) is dropped
//   objectLevels.prevObjId            no objects row: no earlier facility is required (0)
//   foods.effectCity                  no city row: the food serves no city (0)
//   MainTask.prevId                   no MainTask row: the task waits for no other (0)
//   guideDetailConf.scenarioId        no scenarioConf pk: the step tells no story (0)
//   npcDialog.peopleType              no kind of person (NPCTypes): kept, nobody says the line
//   scenarioConf.dialogId             not the line's own "pk_serialIndex": kept, nothing reads it
//
// The help table (Json/uiHelp) is never used; its rows are read and dropped, so a damaged one is
// still named on the log.
//
// objectLevels.objectId is the one id the game cannot do without: a level row of
// no facility stops the indexing (the holder reports it).
#include "design/PBConf.h"

class DesignCheck {
public:
    // Logs every dangling id of `conf` and applies its fallback; returns how many it found.
    static int Run(PBConf& conf);
};
