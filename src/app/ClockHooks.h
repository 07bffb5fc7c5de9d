#pragma once
// The game clock's calls into the company model, the airport scene and the
// save files, gathered in one place. The clock stays free of those areas, and
// tests hand it a recording set of hooks.
#include <cstdint>

class ClockHooks {
public:
    virtual ~ClockHooks() = default;

    // The player data service (data system 10) exists and is a DataSysUser.
    virtual bool HasUserDataSys() = 0;
    // The shop data system (11): every second, before the player's.
    virtual void ShopUpdatePerSec(int32_t seconds) {}
    virtual void UserUpdatePerSec(int32_t seconds) {}
    virtual void UserUpdateKitchenTime(float seconds) {}
    virtual void UserOnHourChange() {}
    virtual void UserOnDayChange() {}
    virtual void UserUpdateGameWorldTime() {}
    virtual void UserUpdatePerMin(int32_t minutes) {}
    virtual void UserCalcOfflinePlayerBenefits(int32_t seconds) {}

    // The saved time stamp (GameTime) of the player data service.
    virtual void StampGameTime(int32_t addMinutes, int64_t nowTicks) {}
    virtual int32_t SavedGameMinutes() { return 0; }
    virtual int64_t SavedLocalSysTime() { return 0; }
    // The not yet collected offline mark (PBViewUser.tickNotGetOfflineBenifit, ms).
    virtual int64_t GetOfflineMark() { return 0; }
    virtual void SetOfflineMark(int64_t ms) {}

    // The airport scene (LevelInfo) is loaded.
    virtual bool HasAirportScene() = 0;
    virtual void SceneUpdateGameWorldTime() {}

    virtual void SaveGameTime(int32_t slot) {}
    virtual int32_t CurrentSaveSlotId() { return 0; }

    // A rewarded advert is showing; its reward may still be cancelled.
    virtual bool IsRewardAdShowing() { return false; }
    // A game state's entry is running: the periodic calls fall due but are skipped.
    virtual bool IsStateEntering() { return false; }
    // The pause stops and resumes the running tweens.
    virtual void OnPauseChanged(bool paused) {}
};
