#pragma once
// The game clock's calls into the company model, the airport scene and the
// save files, gathered in one place. The clock stays free of those areas, and
// tests hand it a recording set of hooks. A set overrides the calls with a kind;
// the clock calls the named helpers below.
#include <cstdint>

class ClockHooks {
public:
    virtual ~ClockHooks() = default;

    // What falls due: each second (the shop data system before the player's), each kitchen
    // step, hour, day, game-world minute and minute, and the offline gap's benefits.
    enum class Tick {
        ShopSecond,
        UserSecond,
        UserKitchen,
        UserHour,
        UserDay,
        UserWorldMinute,
        SceneWorldMinute,
        UserMinute,
        UserOffline,
    };
    enum class State {
        UserDataSys,  // the player data service (data system 10) exists and is a DataSysUser
        AirportScene,  // the airport scene (LevelInfo) is loaded
        RewardAdShowing,  // a rewarded advert is showing; its reward may still be cancelled
        StateEntering,  // a game state's entry is running: the periodic calls fall due but are skipped
    };
    // The saved time stamp (GameTime) and the not yet collected offline mark
    // (PBViewUser.tickNotGetOfflineBenifit, ms) of the player data service.
    enum class Saved { GameMinutes, LocalSysTime, OfflineMark };

    // amount: the seconds or minutes that passed (none for the hour, day and world minute).
    virtual void OnTick(Tick kind, double amount) {}
    virtual bool Is(State state) = 0;
    virtual int64_t Read(Saved value) { return 0; }
    virtual void SetOfflineMark(int64_t ms) {}
    virtual void StampGameTime(int32_t addMinutes, int64_t nowTicks) {}
    virtual void SaveGameTime(int32_t slot) {}
    virtual int32_t CurrentSaveSlotId() { return 0; }
    // The pause stops and resumes the running tweens.
    virtual void OnPauseChanged(bool paused) {}

    bool HasUserDataSys() { return Is(State::UserDataSys); }
    bool HasAirportScene() { return Is(State::AirportScene); }
    bool IsRewardAdShowing() { return Is(State::RewardAdShowing); }
    bool IsStateEntering() { return Is(State::StateEntering); }
    void ShopUpdatePerSec(int32_t seconds) { OnTick(Tick::ShopSecond, seconds); }
    void UserUpdatePerSec(int32_t seconds) { OnTick(Tick::UserSecond, seconds); }
    void UserUpdateKitchenTime(float seconds) { OnTick(Tick::UserKitchen, seconds); }
    void UserOnHourChange() { OnTick(Tick::UserHour, 0); }
    void UserOnDayChange() { OnTick(Tick::UserDay, 0); }
    void UserUpdateGameWorldTime() { OnTick(Tick::UserWorldMinute, 0); }
    void SceneUpdateGameWorldTime() { OnTick(Tick::SceneWorldMinute, 0); }
    void UserUpdatePerMin(int32_t minutes) { OnTick(Tick::UserMinute, minutes); }
    void UserCalcOfflinePlayerBenefits(int32_t seconds) { OnTick(Tick::UserOffline, seconds); }
    int32_t SavedGameMinutes() { return static_cast<int32_t>(Read(Saved::GameMinutes)); }
    int64_t SavedLocalSysTime() { return Read(Saved::LocalSysTime); }
    int64_t GetOfflineMark() { return Read(Saved::OfflineMark); }
};
