#include "app/Clock.h"

#include "engine/tween/TweenManager.h"

#include "app/ClockHooks.h"
#include "app/Logger.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace {
constexpr int64_t kTicksPerMs = 10000;

// The gap in whole seconds from a millisecond count, computed in 64 bits: a
// gap of weeks is paid (the offline rules cap it), never wrapped.
int32_t GapSeconds(int64_t ms) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(ms / 1000, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

Clock::Clock(LocalTicksSource localTicks, std::shared_ptr<ClockHooks> hooks)
    : localTicks_(std::move(localTicks)), hooks_(std::move(hooks)) {}

Clock::~Clock() = default;

void Clock::Start() { Alignment(); }

void Clock::Alignment() {
    int64_t t = localTicks_();
    localSysTick = t;
    frameTime = t / kTicksPerMs;
    localSysTime = frameTime;
    startTime = frameTime;
    lastFrameTime = frameTime - 30;
    nextSecTime = frameTime + GetTimeUtilNextSecond();
    nextMinuteTime = frameTime + GetTimeUtilNextMinute();
    nextQuarterSecTime = frameTime + GetTimeUtilNextQuarterSecond();
    nextHalfSecTime = frameTime + GetTimeUtilNextHalfSecond();
    next50MilliSecTime = frameTime + GetTimeUtilNext50MiliSecond();
    next25MilliSecTime = frameTime + GetTimeUtilNext25MiliSecond();
}

int64_t Clock::GetTimeUtilNextMinute() const {
    constexpr int64_t minute = 60000;
    int64_t into = ((frameTime % minute) + minute) % minute;
    return minute - into;
}

int64_t Clock::GetTimeUtilNextHour() const {
    constexpr int64_t hour = 3600000;
    int64_t into = ((frameTime % hour) + hour) % hour;
    return hour - into;
}

void Clock::Update() {
    lastFrameTime = frameTime;
    int64_t t = localTicks_();
    int64_t d = 0;
    if (!bPause) {
        timePassed += t - localSysTick;
        d = t / kTicksPerMs - localSysTime;
    }
    localSysTime = t / kTicksPerMs;
    localSysTick = t;

    frameTime += d;
    deltaTime = std::max<int64_t>(d, 0);
    deltaTimeSec = static_cast<float>(deltaTime) / 1000.0f;

    const bool duringEnter = hooks_->IsStateEntering();
    auto due = [&](int64_t& next, int64_t period) {
        if (next - frameTime > 0) return false;
        next += period;
        return !duringEnter;
    };
    auto& h = *hooks_;
    if (due(nextSecTime, GetTimeUtilNextSecond())) {
        h.ShopUpdatePerSec(1);  // the hook itself skips a missing data system 11
        if (h.HasUserDataSys()) h.UserUpdatePerSec(1);
    }
    if (due(next50MilliSecTime, GetTimeUtilNext50MiliSecond()) && timeScale == 1 && h.HasUserDataSys())
        h.UserUpdateKitchenTime(0.05f);
    if (due(next25MilliSecTime, GetTimeUtilNext25MiliSecond()) && timeScale == 4 && h.HasUserDataSys())
        h.UserUpdateKitchenTime(0.05f);
    if (due(nextHalfSecTime, GetTimeUtilNextHalfSecond()) && timeScale == 1) UpdateGameWorldTime(1);
    if (due(nextQuarterSecTime, GetTimeUtilNextQuarterSecond()) && timeScale == 4) UpdateGameWorldTime(1);
    if (due(nextMinuteTime, 60000) && h.HasUserDataSys()) h.UserUpdatePerMin(1);

    if (TimerDelta > 0.0f) {
        TimerDelta -= deltaTimeSec;
    } else {
        TimerDelta = 0.0f;
        if (OnTimeOver) {
            auto cb = std::move(OnTimeOver);
            OnTimeOver = nullptr;
            cb();
        }
    }
}

void Clock::UpdateGameWorldTime(int32_t s) {
    auto& h = *hooks_;
    if (!h.HasUserDataSys()) return;
    // Without the airport scene the minute is lost, not deferred.
    if (!h.HasAirportScene()) return;

    world_minute += s;
    if (world_minute >= 60) {
        world_minute = 0;
        world_hour += 1;
        h.UserOnHourChange();
        if (world_hour >= 24) {
            world_hour = 0;
        } else if (world_hour == 1) {
            world_day += 1;
            world_totalDays += 1;
            if (world_day > 30) {
                world_day = 1;
                world_month += 1;
                if (world_month > 12) {
                    world_month = 1;
                    world_year += 1;
                }
            }
            h.UserOnDayChange();
        }
    }
    h.UserUpdateGameWorldTime();
    h.SceneUpdateGameWorldTime();
    h.StampGameTime(s, Now().Ticks());
    h.SaveGameTime(h.CurrentSaveSlotId());
}

void Clock::CalcGameWorldTimeByMinute(int32_t minutePassed) {
    // Minute 0 of a save is where a new game's running clock starts, day 1 at 03:30, and
    // days turn when the hour becomes 1, as the running clock turns them: a reloaded game
    // reads what it read when it was saved. Saves always counted their minutes from that
    // start, so the older ones read the same way.
    constexpr int32_t gameStartMinute = 3 * 60 + 30;
    const int64_t m = std::max<int64_t>(0, minutePassed) + gameStartMinute;
    const int64_t days = (m - 60) / 1440;
    world_totalDays = static_cast<int32_t>(days);
    world_year = static_cast<int32_t>(days / 360 + 1);
    const int64_t a = days % 360;
    world_month = static_cast<int32_t>(a / 30 + 1);
    world_day = static_cast<int32_t>(a % 30 + 1);
    const int64_t r = m % 1440;
    world_hour = static_cast<int32_t>(r / 60);
    world_minute = static_cast<int32_t>(r % 60);
    Logger::Log(
        fmt::format("world time {}-{}-{} {:02}:{:02}", world_year, world_month, world_day, world_hour, world_minute));
}

void Clock::ResetWorldTime() {
    world_year = 1;
    world_month = 1;
    world_day = 1;
    world_hour = 0;
    world_minute = 0;
}

void Clock::SetGameWorldTime(int32_t year, int32_t month, int32_t day, int32_t totalDay, int32_t hour, int32_t minute) {
    world_year = year;
    world_month = month;
    world_day = day;
    world_totalDays = totalDay;
    world_hour = hour;
    world_minute = minute;
}

void Clock::Pause(bool value, const std::string& owner) {
    if (value) pauseOwners.insert(owner);
    else pauseOwners.erase(owner);
    const bool paused = !pauseOwners.empty();
    if (paused != bPause) {
        // Only the tweens running at the pause resume with the clock.
        if (paused) engine::TweenManager::PauseAll();
        else engine::TweenManager::ResumeAll();
    }
    bPause = paused;
    hooks_->OnPauseChanged(paused);
}

void Clock::EndServerTimePauses() {
    // One change at a time would resume the tweens between two owners; drop them together.
    pauseOwners.erase(kPauseFocus);
    pauseOwners.erase(kPauseLoading);
    pauseOwners.erase(std::string());
    Pause(false, kPauseFocus);
}

void Clock::ServerDt(const engine::DateTime& value) {
    prevServerDt = serverDt;
    serverDt = value;
    localStartDt = engine::DateTime(localTicks_(), engine::DateTimeKind::Local);
}

void Clock::PayOfflineGap(int64_t lastKnownMs, bool checkRewardAd) {
    auto& h = *hooks_;
    // The gap starts where the game last ran, or later where an earlier gap was
    // already consumed: time played online is never paid, and no gap twice.
    int64_t k = h.GetOfflineMark();
    k = k == 0 ? lastKnownMs : std::max(k, lastKnownMs);
    h.SetOfflineMark(k);
    if (checkRewardAd && h.IsRewardAdShowing()) return;
    int64_t serverMs = serverDt.Ticks() / kTicksPerMs;
    if (!h.HasUserDataSys()) return;
    h.UserCalcOfflinePlayerBenefits(GapSeconds(serverMs - k));
    // Consumed: the kitchen and acceleration catch-up and any offer cover it now.
    if (serverMs > k) h.SetOfflineMark(serverMs);
}

void Clock::RefreshLocalTime() {
    PayOfflineGap((prevServerDt.Ticks() + timePassed) / kTicksPerMs, true);
    timePassed = 0;
    Alignment();
}

void Clock::OnGameLoaded() {
    auto& h = *hooks_;
    CalcGameWorldTimeByMinute(h.SavedGameMinutes());
    PayOfflineGap(h.SavedLocalSysTime() / kTicksPerMs, false);
    Pause(true, kPauseLoading);
}

void Clock::Shutdown() {
    // The player data service is looked up afresh at every tick, so there is
    // no cached link to drop.
}

void Clock::SetTimer(float seconds, TimeOverHandle callback) {
    TimerDelta = seconds;
    OnTimeOver = std::move(callback);
}

std::string Clock::getUnixTimeString() { return std::to_string(engine::DateTime::UtcNow().ToUnixSeconds()); }
