#pragma once
#include "app/ClockHooks.h"

// The clock's hooks in the running game. The player data service (data
// system 10) comes with the company model; until it exists these report no
// player data, so the clock's company callbacks do nothing.
class GameClockHooks : public ClockHooks {
public:
    bool HasUserDataSys() override { return false; }
    bool HasAirportScene() override;
    void SceneUpdateGameWorldTime() override;
    int32_t CurrentSaveSlotId() override;
};
