/*
 * Drives the clock with a hand-moved time source and checks which callbacks it makes, how its
 * calendar turns and how it measures time away. The fixture adds milliseconds to its own tick
 * count and calls Update, so no real time is involved. The recording hooks answer the clock's
 * questions about game state from plain fields and log what it calls, and a test changes those
 * fields to simulate a missing scene, a state change or an advert. The hooks are built first, and
 * get their pointer to the clock before it is started.
 */
#include "app/Clock.h"
#include "app/ClockHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records every call the clock makes into the company model and the scene.
struct RecordingHooks : ClockHooks {
    Clock* clock = nullptr;
    bool userDataSys = true;
    bool airportScene = true;
    bool rewardAd = false;
    bool stateEntering = false;
    // Counted in milliseconds, while savedLocalSysTime and stampedTicks are in ticks of 100 ns.
    int64_t mark = 0;
    int32_t savedMinutes = 0;
    int64_t savedLocalSysTime = 0;
    int32_t stampedMinutes = 0;
    int64_t stampedTicks = 0;
    std::vector<std::string> calls;
    std::vector<int32_t> offlineGaps;
    std::vector<int> hourSeenAtHourChange;
    std::vector<bool> pauses;

    bool Is(State s) override {
        switch (s) {
            case State::UserDataSys: return userDataSys;
            case State::AirportScene: return airportScene;
            case State::RewardAdShowing: return rewardAd;
            case State::StateEntering: return stateEntering;
        }
        return false;
    }
    void OnTick(Tick kind, double amount) override {
        switch (kind) {
            case Tick::ShopSecond: calls.push_back("shopSec"); break;
            case Tick::UserSecond: calls.push_back("sec"); break;
            case Tick::UserKitchen:
                // The amount arrives as a double, so it is narrowed before the comparison: 0.05f
                // widened to double is not equal to 0.05. Another amount is logged under a
                // different name, which makes the kitchen counts fall short.
                calls.push_back(static_cast<float>(amount) == 0.05f ? "kitchen" : "kitchen?");
                break;
            case Tick::UserHour:
                calls.push_back("hour");
                // Copied during the callback, because the clock may still change the hour
                // afterwards: at midnight it reads 24 here and 0 once the update is done.
                hourSeenAtHourChange.push_back(clock->world_hour);
                break;
            case Tick::UserDay: calls.push_back("day"); break;
            case Tick::UserWorldMinute: calls.push_back("userMinute"); break;
            case Tick::SceneWorldMinute: calls.push_back("sceneMinute"); break;
            case Tick::UserMinute: calls.push_back("perMin"); break;
            case Tick::UserOffline: offlineGaps.push_back(static_cast<int32_t>(amount)); break;
        }
    }
    void StampGameTime(int32_t add, int64_t now) override {
        stampedMinutes += add;
        stampedTicks = now;
    }
    int64_t Read(Saved v) override {
        if (v == Saved::GameMinutes) return savedMinutes;
        if (v == Saved::LocalSysTime) return savedLocalSysTime;
        return mark;
    }
    void SetOfflineMark(int64_t ms) override { mark = ms; }
    void SaveGameTime(int32_t) override { calls.push_back("saveTime"); }
    void OnPauseChanged(bool p) override { pauses.push_back(p); }

    int Count(const std::string& what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }
};

constexpr int64_t kTicksPerMs = 10000;
// 2024-01-01 10:00:20 local, 20 s into a wall-clock minute.
constexpr int64_t kStart = 638396136200000000LL;

struct ClockTest : ::testing::Test {
    int64_t now = kStart;
    std::shared_ptr<RecordingHooks> hooks = std::make_shared<RecordingHooks>();
    std::unique_ptr<Clock> clock;

    void SetUp() override {
        clock = std::make_unique<Clock>([this] { return now; }, hooks);
        hooks->clock = clock.get();
        clock->Start();
    }

    // One frame of `ms` milliseconds.
    void Frame(int64_t ms) {
        now += ms * kTicksPerMs;
        clock->Update();
    }
    void Frames(int n, int64_t ms) {
        for (int i = 0; i < n; ++i) Frame(ms);
    }
    void SetWorld(int year, int month, int day, int hour, int minute) {
        clock->SetGameWorldTime(year, month, day, 0, hour, minute);
    }
};

}  // namespace

// 3600 frames of 16 ms make 57,600 ms: 57 whole seconds, 115 half-seconds and 1152 kitchen periods
// of 50 ms. The 115 world minutes take 03:00 to 04:55.
TEST_F(ClockTest, OneMinutePerHalfSecondAndOneSecondTickPerSecond) {
    SetWorld(1, 1, 1, 3, 0);
    Frames(60 * 60, 16);  // 57.6 s of 16 ms frames
    EXPECT_EQ(hooks->Count("sec"), 57);
    EXPECT_EQ(hooks->Count("shopSec"), 57);
    EXPECT_EQ(hooks->Count("userMinute"), 115);  // 57600 / 500
    EXPECT_EQ(hooks->Count("sceneMinute"), 115);
    EXPECT_EQ(hooks->Count("saveTime"), 115);
    EXPECT_EQ(hooks->stampedMinutes, 115);
    EXPECT_EQ(clock->world_hour, 4);
    EXPECT_EQ(clock->world_minute, 55);
    // 50 ms kitchen ticks, but at most one per 16 ms frame.
    EXPECT_EQ(hooks->Count("kitchen"), 1152);
    // The 60-second tick lies on the wall-clock minute: 40 s after a start at :20.
    EXPECT_EQ(hooks->Count("perMin"), 1);
}

// A frame of 2000 ms holds four half-seconds, but one Update delivers at most one tick of a
// cadence. The backlog is kept, and the next three frames pay it off even though they last 1 ms.
TEST_F(ClockTest, LongFrameCatchesUpOnePeriodPerFrame) {
    SetWorld(1, 1, 1, 3, 0);
    Frame(2000);
    EXPECT_EQ(hooks->Count("userMinute"), 1);
    EXPECT_EQ(hooks->Count("sec"), 1);
    EXPECT_EQ(hooks->Count("kitchen"), 1);
    Frame(1);
    Frame(1);
    Frame(1);
    EXPECT_EQ(hooks->Count("userMinute"), 4);  // the four half-seconds of the long frame
    EXPECT_EQ(hooks->Count("sec"), 2);
    Frame(1);
    EXPECT_EQ(hooks->Count("userMinute"), 4);  // caught up: nothing more until the next due time
    EXPECT_EQ(hooks->Count("sec"), 2);
}

TEST_F(ClockTest, HourAndDayTurns) {
    struct Case {
        int hour, minute;
        int wantHourAtCallback;
        int wantHour;
        bool dayChange;
    };
    // The calendar day turns at 01:00, not at midnight: 00:59 moves day 10 to 11, while 23:59 just
    // wraps the hour to 0 and leaves the day alone.
    for (auto c : {Case{0, 59, 1, 1, true}, Case{23, 59, 24, 0, false}, Case{5, 59, 6, 6, false}}) {
        hooks->calls.clear();
        hooks->hourSeenAtHourChange.clear();
        SetWorld(1, 3, 10, c.hour, c.minute);
        clock->UpdateGameWorldTime(1);
        ASSERT_EQ(hooks->hourSeenAtHourChange.size(), 1u) << c.hour;
        EXPECT_EQ(hooks->hourSeenAtHourChange[0], c.wantHourAtCallback) << c.hour;
        EXPECT_EQ(clock->world_hour, c.wantHour) << c.hour;
        EXPECT_EQ(clock->world_minute, 0);
        EXPECT_EQ(clock->world_day, c.dayChange ? 11 : 10) << c.hour;
        EXPECT_EQ(hooks->Count("day"), c.dayChange ? 1 : 0) << c.hour;
        // The hour change runs first, then the day change, then the per-minute calls.
        std::vector<std::string> want{"hour"};
        if (c.dayChange) want.push_back("day");
        for (auto s : {"userMinute", "sceneMinute", "saveTime"}) want.push_back(s);
        EXPECT_EQ(hooks->calls, want) << c.hour;
    }
}

TEST_F(ClockTest, MonthAndYearEnds) {
    struct Case {
        int y, m, d;
        int wy, wm, wd;
    };
    // Months have 30 days and a year 12 months, so 12/30 of year 1 is followed by 1/1 of year 2.
    // The total day count does not follow the date: it goes from 100 to 101 in each case.
    for (auto c : {Case{1, 1, 30, 1, 2, 1}, Case{1, 12, 30, 2, 1, 1}, Case{3, 5, 12, 3, 5, 13}}) {
        clock->SetGameWorldTime(c.y, c.m, c.d, 100, 0, 59);
        clock->UpdateGameWorldTime(1);
        EXPECT_EQ(clock->world_year, c.wy) << c.m << "/" << c.d;
        EXPECT_EQ(clock->world_month, c.wm) << c.m << "/" << c.d;
        EXPECT_EQ(clock->world_day, c.wd) << c.m << "/" << c.d;
        EXPECT_EQ(clock->world_totalDays, 101);
        EXPECT_EQ(clock->world_hour, 1);
    }
}

TEST_F(ClockTest, FastScaleAndSwitchingScaleDoesNotBurst) {
    SetWorld(1, 1, 1, 3, 0);
    // The fast periods are 120 ms and 12 ms, not a quarter of 500 and 50: a true quarter would
    // give 96 minutes and 960 kitchen ticks in these 12 s.
    clock->timeScale = 4;
    Frames(1200, 10);  // 12 s
    EXPECT_EQ(hooks->Count("userMinute"), 100);  // one per 120 ms
    // 12 ms kitchen ticks in 10 ms frames: 1000 of them, one per frame at most.
    EXPECT_EQ(hooks->Count("kitchen"), 1000);
    hooks->calls.clear();
    clock->timeScale = 1;
    Frame(10);
    EXPECT_EQ(hooks->Count("userMinute"), 0);  // the half-second due time moved on meanwhile
    Frames(49, 10);
    EXPECT_EQ(hooks->Count("userMinute"), 1);
}

TEST_F(ClockTest, PauseFreezesTimeAndCalendarWithoutAJump) {
    SetWorld(1, 1, 1, 3, 0);
    clock->ServerDt(engine::DateTime(kStart));
    Frames(100, 10);  // short frames: no cadence falls behind before the pause
    const auto nowBefore = clock->Now();
    // Two world minutes have passed here, 1000 ms at 500 ms each, and the calendar started at
    // minute 0, so this also equals the number of minute callbacks so far.
    const int minuteBefore = clock->world_minute;
    const size_t callsBefore = hooks->calls.size();
    clock->Pause(true);
    EXPECT_EQ(hooks->pauses, std::vector<bool>{true});
    Frames(600, 100);  // a minute paused
    EXPECT_EQ(clock->Now(), nowBefore);
    EXPECT_EQ(clock->world_minute, minuteBefore);
    EXPECT_EQ(hooks->calls.size(), callsBefore);
    EXPECT_EQ(clock->deltaTime, 0);
    clock->Pause(false);
    Frame(100);
    // Now advances by the 100 ms of this frame alone; the 60 s spent paused are not added.
    EXPECT_EQ((clock->Now() - nowBefore).Ticks(), 100 * kTicksPerMs);
    EXPECT_LE(hooks->Count("userMinute"), minuteBefore + 1);
}

TEST_F(ClockTest, StateEntryConsumesDueTicksWithoutCallbacks) {
    SetWorld(1, 1, 1, 3, 0);
    hooks->stateEntering = true;
    // Four half-seconds fall due here. They are used up without a callback or a calendar step, so
    // the next minute comes at 2500 ms, not in the first frame after the entry.
    Frames(100, 20);  // 2 s
    EXPECT_TRUE(hooks->calls.empty());
    EXPECT_EQ(clock->world_minute, 0);
    hooks->stateEntering = false;
    Frame(20);
    EXPECT_EQ(hooks->Count("userMinute"), 0);  // not delivered later
    Frames(25, 20);
    EXPECT_EQ(hooks->Count("userMinute"), 1);
}

TEST_F(ClockTest, NoPlayerDataOrNoSceneStopsTheWorldMinute) {
    SetWorld(1, 1, 1, 3, 0);
    hooks->userDataSys = false;
    Frames(100, 20);
    EXPECT_EQ(hooks->Count("sec"), 0);
    EXPECT_EQ(hooks->Count("kitchen"), 0);
    EXPECT_EQ(hooks->Count("userMinute"), 0);
    EXPECT_EQ(clock->world_minute, 0);

    hooks->userDataSys = true;
    // Second ticks go on without the airport scene, while the world minute needs both it and the
    // player data.
    hooks->airportScene = false;
    Frames(100, 20);
    EXPECT_GT(hooks->Count("sec"), 0);
    EXPECT_EQ(hooks->Count("userMinute"), 0);  // the minute is lost, not deferred
    EXPECT_EQ(clock->world_minute, 0);
    hooks->airportScene = true;
    Frames(25, 20);
    EXPECT_EQ(clock->world_minute, 1);
}

// The expected values follow from adding 150 minutes, which moves the origin from 03:30 back to
// 01:00, where days turn: whole days are (m + 150) / 1440. Minute 1289 gives 1439 and stays on day
// 1; 1290 gives 1440 and is day 2 at 01:00. For 30 * 1440 - 150 the result is 30 days, hence month
// 2, day 1. The negative count reads as minute 0.
TEST_F(ClockTest, CalendarFromMinutesReadsWhatTheRunningClockRead) {
    struct Case {
        int32_t m;
        int y, mo, d, h, mi, total;
    };
    // Minute 0 is a new game's start, day 1 03:30; days turn at 01:00 as the running clock turns them.
    for (auto c : {Case{0, 1, 1, 1, 3, 30, 0}, Case{1260, 1, 1, 1, 0, 30, 0}, Case{1289, 1, 1, 1, 0, 59, 0},
                   Case{1290, 1, 1, 2, 1, 0, 1}, Case{3 * 1440, 1, 1, 4, 3, 30, 3},
                   Case{30 * 1440 - 150, 1, 2, 1, 1, 0, 30}, Case{360 * 1440 - 150, 2, 1, 1, 1, 0, 360},
                   Case{360 * 1440 - 151, 1, 12, 30, 0, 59, 359}, Case{-5000, 1, 1, 1, 3, 30, 0}}) {
        clock->CalcGameWorldTimeByMinute(c.m);
        EXPECT_EQ(clock->world_year, c.y) << c.m;
        EXPECT_EQ(clock->world_month, c.mo) << c.m;
        EXPECT_EQ(clock->world_day, c.d) << c.m;
        EXPECT_EQ(clock->world_hour, c.h) << c.m;
        EXPECT_EQ(clock->world_minute, c.mi) << c.m;
        EXPECT_EQ(clock->world_totalDays, c.total) << c.m;
    }
}

TEST_F(ClockTest, ReloadedCalendarGoesOnFromTheRunningClock) {
    // A new game's clock runs three days and a minute from 03:30; the saved count reads back the same.
    SetWorld(1, 1, 1, 3, 30);
    // 4321 single steps cross the day turn three times and end at day 4, 03:31. Stepping by one
    // minute passes through the same hour and day changes as play does, which the direct
    // calculation has to match.
    for (int i = 0; i < 3 * 1440 + 1; ++i) clock->UpdateGameWorldTime(1);
    const int y = clock->world_year, mo = clock->world_month, d = clock->world_day, h = clock->world_hour,
              mi = clock->world_minute, total = clock->world_totalDays;
    EXPECT_EQ(d, 4);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(mi, 31);
    clock->CalcGameWorldTimeByMinute(3 * 1440 + 1);
    EXPECT_EQ(clock->world_year, y);
    EXPECT_EQ(clock->world_month, mo);
    EXPECT_EQ(clock->world_day, d);
    EXPECT_EQ(clock->world_hour, h);
    EXPECT_EQ(clock->world_minute, mi);
    EXPECT_EQ(clock->world_totalDays, total);
}

TEST_F(ClockTest, NowFollowsServerTimePlusUnpausedLocalTime) {
    const engine::DateTime server(kStart + 3600LL * 10000000);
    Frames(10, 100);
    // The 1000 ms already played are added to the server time until RefreshLocalTime resets the
    // local count to zero.
    clock->ServerDt(server);
    // The local time counted since construction is kept when the server time arrives.
    EXPECT_EQ(clock->Now().Ticks(), server.Ticks() + 1000 * kTicksPerMs);
    clock->RefreshLocalTime();
    EXPECT_EQ(clock->Now(), server);
    Frame(250);
    EXPECT_EQ(clock->Now().Ticks(), server.Ticks() + 250 * kTicksPerMs);
}

TEST_F(ClockTest, RefreshPaysEachGapOnceFromWhereTheGameLastRan) {
    const int64_t t0 = kStart;
    clock->ServerDt(engine::DateTime(t0));
    clock->RefreshLocalTime();
    hooks->offlineGaps.clear();
    hooks->mark = 0;  // collected
    Frames(10, 100);  // 1 s of play: last known time t0 + 1 s
    // Away for 10 minutes: the server says t0 + 601 s.
    clock->ServerDt(engine::DateTime(t0 + 601LL * 10000000));
    clock->RefreshLocalTime();
    ASSERT_EQ(hooks->offlineGaps.size(), 1u);
    // Measured from the last known time, 601 - 1 = 600 s, since the stored mark was set to 0.
    EXPECT_EQ(hooks->offlineGaps[0], 600);
    // The gap is consumed whether or not its earnings are collected.
    EXPECT_EQ(hooks->mark, (t0 + 601LL * 10000000) / kTicksPerMs);

    // The next refresh measures only the new time away, once.
    clock->ServerDt(engine::DateTime(t0 + 661LL * 10000000));
    clock->RefreshLocalTime();
    EXPECT_EQ(hooks->offlineGaps.back(), 60);

    // While a rewarded advert shows, nothing is paid, but the time still re-aligns.
    hooks->rewardAd = true;
    clock->ServerDt(engine::DateTime(t0 + 700LL * 10000000));
    clock->RefreshLocalTime();
    EXPECT_EQ(hooks->offlineGaps.size(), 2u);
    EXPECT_EQ(clock->timePassed, 0);
}

TEST_F(ClockTest, HugeGapIsMeasuredInFullWithoutWrapping) {
    // 40 days are 3,456,000,000 ms, more than a signed 32-bit integer holds, so the difference
    // must stay 64-bit until it is reduced to 3,456,000 seconds, which fit.
    hooks->mark = kStart / kTicksPerMs;
    clock->ServerDt(engine::DateTime(kStart + 40LL * 86400 * 10000000));  // 40 days later
    clock->RefreshLocalTime();
    ASSERT_EQ(hooks->offlineGaps.size(), 1u);
    EXPECT_EQ(hooks->offlineGaps[0], 40 * 86400);
}

TEST_F(ClockTest, GameLoadedSetsCalendarPaysGapAndPauses) {
    hooks->savedMinutes = 1290;  // 21.5 hours after day 1 03:30
    // The mark is 0 here, so the gap comes from this saved time, which is in ticks.
    hooks->savedLocalSysTime = kStart;
    clock->ServerDt(engine::DateTime(kStart + 90LL * 10000000));
    clock->OnGameLoaded();
    EXPECT_EQ(clock->world_day, 2);
    EXPECT_EQ(clock->world_hour, 1);
    ASSERT_EQ(hooks->offlineGaps.size(), 1u);
    EXPECT_EQ(hooks->offlineGaps[0], 90);
    // Loading leaves the clock paused; something else has to release it before the calendar runs.
    EXPECT_TRUE(clock->Pause());
}

TEST_F(ClockTest, OneShotTimerFiresOnceAfterItsSeconds) {
    int fired = 0;
    clock->SetTimer(0.5f, [&] { ++fired; });
    Frames(5, 100);
    EXPECT_EQ(fired, 0);
    Frames(2, 100);
    EXPECT_EQ(fired, 1);
    Frames(10, 100);
    EXPECT_EQ(fired, 1);
}

TEST_F(ClockTest, StampAndPeriodHelpers) {
    SetWorld(1, 1, 1, 3, 0);
    clock->ServerDt(engine::DateTime(kStart));
    Frames(50, 10);
    EXPECT_EQ(hooks->stampedMinutes, 1);
    // The 500 ms mark is reached in the last frame, so the stamp and the current time agree.
    EXPECT_EQ(hooks->stampedTicks, clock->Now().Ticks());
    EXPECT_EQ(clock->GetTimeUtilNextQuarterSecond(), 120);
    EXPECT_EQ(clock->GetTimeUtilNext25MiliSecond(), 12);
    // Truncates: 12345.6789 ms becomes 12345.
    EXPECT_EQ(Clock::TickToMilliSec(123456789), 12345);
    EXPECT_FLOAT_EQ(clock->TimeSinceStart(), 0.5f);
}
