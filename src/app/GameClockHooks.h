#pragma once
#include "app/ClockHooks.h"

#include <memory>

class DataSysUser;

// The clock's hooks in the running game: the data systems of Game.dataControl
// (looked up afresh at each tick, so a relogin's new player data service is
// the one that ticks), the airport scene and the time file.
class GameClockHooks : public ClockHooks {
public:
    void OnTick(Tick kind, double amount) override;
    bool Is(State state) override;
    int64_t Read(Saved value) override;
    void SetOfflineMark(int64_t ms) override;
    void StampGameTime(int32_t addMinutes, int64_t nowTicks) override;
    void SaveGameTime(int32_t slot) override;
    int32_t CurrentSaveSlotId() override;

private:
    static std::shared_ptr<DataSysUser> User();
};
