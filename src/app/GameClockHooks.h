#pragma once
#include "app/ClockHooks.h"

// The clock's hooks in the running game. The heartbeat's calls into the player
// data service come with its rules; the offline gap is wired here.
class GameClockHooks : public ClockHooks {
public:
    bool HasUserDataSys() override;
    void UserCalcOfflinePlayerBenefits(int32_t seconds) override;
    int64_t SavedLocalSysTime() override;
    int32_t SavedGameMinutes() override;
    int64_t GetOfflineMark() override;
    void SetOfflineMark(int64_t ms) override;
    bool HasAirportScene() override;
    void SceneUpdateGameWorldTime() override;
    int32_t CurrentSaveSlotId() override;
};
