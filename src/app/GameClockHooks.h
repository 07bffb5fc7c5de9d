#pragma once
#include "app/ClockHooks.h"

#include <memory>

class DataSysUser;

// The clock's hooks in the running game: the data systems of Game.dataControl
// (looked up afresh at each tick, so a relogin's new player data service is
// the one that ticks), the airport scene and the time file.
class GameClockHooks : public ClockHooks {
public:
    bool HasUserDataSys() override;
    void ShopUpdatePerSec(int32_t seconds) override;
    void UserUpdatePerSec(int32_t seconds) override;
    void UserUpdateKitchenTime(float seconds) override;
    void UserOnHourChange() override;
    void UserOnDayChange() override;
    void UserUpdateGameWorldTime() override;
    void UserUpdatePerMin(int32_t minutes) override;
    void UserCalcOfflinePlayerBenefits(int32_t seconds) override;
    void StampGameTime(int32_t addMinutes, int64_t nowTicks) override;
    int32_t SavedGameMinutes() override;
    int64_t SavedLocalSysTime() override;
    int64_t GetOfflineMark() override;
    void SetOfflineMark(int64_t ms) override;
    bool HasAirportScene() override;
    void SceneUpdateGameWorldTime() override;
    void SaveGameTime(int32_t slot) override;
    int32_t CurrentSaveSlotId() override;
    bool IsRewardAdShowing() override;
    bool IsStateEntering() override;

private:
    static std::shared_ptr<DataSysUser> User();
};
