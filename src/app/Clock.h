#pragma once
// The game's one time source: un-paused real time in milliseconds, the
// server's time, the periodic ticks of the company model and the world
// calendar (30-day months, 12-month years).
#include "engine/core/DateTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

class ClockHooks;

class Clock {
public:
    using TimeOverHandle = std::function<void()>;
    // Reads the local wall clock in 100 ns ticks.
    using LocalTicksSource = std::function<int64_t()>;

    // Reads the engine's local time and calls the game's hooks (defined with those hooks).
    Clock();
    Clock(LocalTicksSource localTicks, std::shared_ptr<ClockHooks> hooks);
    ~Clock();

    void Start();
    void Update();
    void RefreshLocalTime();
    void OnGameLoaded();
    void ResetWorldTime();
    void SetGameWorldTime(int32_t year, int32_t month, int32_t day, int32_t totalDay, int32_t hour, int32_t minute);
    void CalcGameWorldTimeByMinute(int32_t minutePassed);
    void Shutdown();
    void SetTimer(float seconds, TimeOverHandle callback);
    void ResetTimeSinceStart() { startTime = frameTime; }
    // The world-minute step: s minutes.
    void UpdateGameWorldTime(int32_t s);

    static int64_t TickToMilliSec(int64_t ticks) { return ticks / 10000; }
    static std::string getUnixTimeString();
    int32_t ConvertRealTimeSecond2GameWorldTimeMinutes(int32_t seconds) const { return seconds * 2; }

    int64_t GetTimeUtilNextSecond() const { return 1000; }
    int64_t GetTimeUtilNextHalfSecond() const { return 500; }
    int64_t GetTimeUtilNextQuarterSecond() const { return 120; }
    int64_t GetTimeUtilNext50MiliSecond() const { return 50; }
    int64_t GetTimeUtilNext25MiliSecond() const { return 12; }
    int64_t GetTimeUtilNextMinute() const;
    int64_t GetTimeUtilNextHour() const;
    int64_t GetNextSec() const { return frameTime + GetTimeUtilNextSecond(); }
    int64_t GetNextHalfSec() const { return frameTime + GetTimeUtilNextHalfSecond(); }
    int64_t GetNextQuarterSec() const { return frameTime + GetTimeUtilNextQuarterSecond(); }
    int64_t GetNext50MilifSec() const { return frameTime + GetTimeUtilNext50MiliSecond(); }
    int64_t GetNext25MilifSec() const { return frameTime + GetTimeUtilNext25MiliSecond(); }
    int64_t GetNextMinute() const { return frameTime + GetTimeUtilNextMinute(); }
    int64_t GetNextHour() const { return frameTime + GetTimeUtilNextHour(); }

    // Last server time plus the un-paused local time since.
    engine::DateTime Now() const { return serverDt.AddTicks(timePassed); }
    bool Pause() const { return bPause; }
    // The unnamed pause, ended by a server-time reply like the focus pause.
    void Pause(bool value) { Pause(value, std::string()); }
    // A pause held by a named owner (the guide, a dialog, an advert, the network): the
    // clock runs again only when no owner holds a pause, and every tween running when
    // it stopped resumes with it.
    void Pause(bool value, const std::string& owner);
    // The owners of the clock's pauses; a server-time reply ends focus and loading, and only them.
    static constexpr const char* kPauseFocus = "focus";
    static constexpr const char* kPauseLoading = "loading";
    static constexpr const char* kPauseInterstitial = "interstitial";
    static constexpr const char* kPauseGuide = "guide";
    // A downloaded save installed and waiting for its logout.
    static constexpr const char* kPauseCloudSave = "cloudSave";
    // Ends the pauses a server-time reply answers: focus loss, the loaded game and the unnamed one.
    void EndServerTimePauses();
    bool WaitsForServerTime() const {
        return IsPausedBy(kPauseFocus) || IsPausedBy(kPauseLoading) || IsPausedBy(std::string());
    }
    bool IsPausedBy(const std::string& owner) const { return pauseOwners.count(owner) != 0; }
    const engine::DateTime& ServerDt() const { return serverDt; }
    void ServerDt(const engine::DateTime& value);
    float DeltaTimeSec() const { return deltaTimeSec; }
    float TimeSinceStart() const { return static_cast<float>(frameTime - startTime) / 1000.0f; }
    int64_t FrameTime() const { return frameTime; }
    int64_t StartTime() const { return startTime; }
    int32_t WorldMinute() const { return world_minute; }
    void WorldMinute(int32_t v) { world_minute = v; }
    int32_t WorldHour() const { return world_hour; }
    void WorldHour(int32_t v) { world_hour = v; }
    int32_t WorldDay() const { return world_day; }
    int32_t WorldMonth() const { return world_month; }
    int32_t WorldYear() const { return world_year; }
    int32_t TimeScale() const { return timeScale; }
    void TimeScale(int32_t v) { timeScale = v; }

    static inline const engine::DateTime t1970{engine::DateTime::UnixEpochTicks};

    int64_t deltaTime = 0;
    float deltaTimeSec = 0.0f;
    int64_t frameTime = 0;
    int64_t lastFrameTime = 0;
    int64_t localSysTime = 0;
    int64_t localSysTick = 0;
    int64_t timePassed = 0;
    int64_t nextSecTime = 0;
    int64_t nextHalfSecTime = 0;
    int64_t nextQuarterSecTime = 0;
    int64_t next50MilliSecTime = 0;
    int64_t next25MilliSecTime = 0;
    int64_t nextMinuteTime = 0;
    float TimerDelta = 0.0f;
    TimeOverHandle OnTimeOver;
    int64_t startTime = 0;
    engine::DateTime serverDt;
    engine::DateTime prevServerDt;
    engine::DateTime localStartDt;
    int32_t timeScale = 1;
    bool bPause = false;
    std::set<std::string> pauseOwners;
    int32_t world_minute = 0;
    int32_t world_hour = 0;
    int32_t world_day = 0;
    int32_t world_month = 0;
    int32_t world_year = 0;
    int32_t world_totalDays = 0;

private:
    void Alignment();
    // The gap from the uncollected offline mark (or the last known time p) to the server time.
    void PayOfflineGap(int64_t lastKnownMs, bool checkRewardAd);

    LocalTicksSource localTicks_;
    std::shared_ptr<ClockHooks> hooks_;
};
