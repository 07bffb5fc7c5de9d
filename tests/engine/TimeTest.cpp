/*
 * Checks the engine clock and the virtual time source that can feed it. A source advances by whole
 * ticks per frame; Time takes the step, clamps and scales it, and hands out fixed steps until the
 * frame's share is used up. The later tests cover where a new virtual run starts, based on a given
 * start, the recorded end of the last run or the wall clock, and how damaged or out-of-range
 * records are treated. Time is global, so the fixture resets it on both sides of each test.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/VirtualTimeSource.h"
#include "engine/core/WallClockTimeSource.h"
#include "engine/fs/FileSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
    // One frame's time step and fixed steps; returns the fixed steps taken.
    int Frame(VirtualTimeSource& src) {
        Time::BeginFrame(src.StepFrame(), src.RealtimeSinceStartup());
        int n = 0;
        // While this loop runs, deltaTime holds the fixed step; the call that returns false gives
        // the frame's own value back. The loop must therefore run to its end before anyone reads
        // deltaTime for the frame.
        while (Time::NextFixedStep()) {
            EXPECT_FLOAT_EQ(Time::deltaTime, 0.02f);
            ++n;
        }
        return n;
    }
};
}  // namespace

TEST_F(TimeTest, FixedStepsPerFrame) {
    VirtualTimeSource src(DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    Time::targetFrameRate = 30;
    std::vector<int> steps;
    // After three frames the clock is at 0.0999999 s, which passes 0.08 but not 0.1, so the third
    // frame takes one step and the fourth takes two.
    for (int i = 0; i < 6; ++i) steps.push_back(Frame(src));
    // 333333-tick frames end just short of 0.1 and 0.2 s, so those steps wait a frame.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 1, 2, 2, 1}));
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.0333333f);  // the frame's own again after the steps

    Time::targetFrameRate = 60;
    int total = 0;
    for (int i = 0; i < 600; ++i) total += Frame(src);
    // The clock now stands at 0.1999998 + 600 * 0.0166666 = 10.1999598 s. That is 509 whole steps
    // of 0.02 s, less the 9 taken above.
    EXPECT_EQ(total, 500);
    EXPECT_EQ(Time::frameCount, 606);

    // Paused engine time takes no fixed steps.
    Time::timeScale = 0.0f;
    EXPECT_EQ(Frame(src), 0);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.0f);
    EXPECT_GT(Time::unscaledDeltaTime, 0.0f);
}

TEST_F(TimeTest, LongFrameIsClamped) {
    Time::BeginFrame(5.0, 5.0);
    int n = 0;
    while (Time::NextFixedStep()) ++n;
    // A third of a second holds 16 whole steps of 0.02 s, with the rest left over. Real time below
    // is not clamped and reads the full 5 s.
    EXPECT_EQ(n, 16);  // 1/3 s at most
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup, 5.0f);
}

TEST_F(TimeTest, VirtualFrameIsWholeTicks) {
    VirtualTimeSource src(DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    const int64_t start = src.UtcNowTicks();
    src.StepFrame();
    // No rate has been set yet, so the default of 60 applies: 10000000 ticks / 60 is 166666.67,
    // cut to 166666. At 30 the same cut gives 333333.
    EXPECT_EQ(src.UtcNowTicks() - start, 166666);
    Time::targetFrameRate = 30;
    src.StepFrame();
    EXPECT_EQ(src.UtcNowTicks() - start, 166666 + 333333);
    EXPECT_TRUE(src.IsVirtual());
}

TEST_F(TimeTest, VirtualStartContinuesThePreviousRun) {
    MemoryFileSystem fs;
    const std::string dir = "/data";
    // Read before any source is made, so a start taken from the wall clock cannot be earlier than
    // this.
    const int64_t wallBefore = WallClockTimeSource().UtcNowTicks();

    // No previous run: the wall clock.
    auto first = VirtualTimeSource::ForRun(fs, dir, std::nullopt, 0.0);
    EXPECT_GE(first->UtcNowTicks(), wallBefore);

    // A run that ended in the future: it continues there, plus the time away.
    VirtualTimeSource future(DateTime(2999, 5, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    // Moving a second past the start tells the recorded end apart from the start of the run.
    for (int i = 0; i < 60; ++i) future.StepFrame();
    ASSERT_TRUE(future.SaveRunEnd(fs, dir));
    auto next = VirtualTimeSource::ForRun(fs, dir, std::nullopt, 3600.0);
    EXPECT_EQ(next->UtcNowTicks(), future.UtcNowTicks() + 3600LL * 10000000);

    // A run that ended in the past: the wall clock is later.
    VirtualTimeSource past(DateTime(2001, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    // This replaces the record from 2999, so the next run has only a past end to weigh against the
    // wall clock.
    ASSERT_TRUE(past.SaveRunEnd(fs, dir));
    EXPECT_GE(VirtualTimeSource::ForRun(fs, dir, std::nullopt, 0.0)->UtcNowTicks(), wallBefore);

    // A given start wins over both, and the time away still adds.
    DateTime given(2030, 6, 1, 8, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(VirtualTimeSource::ForRun(fs, dir, given, 90.0)->UtcNowTicks(), given.AddSeconds(90).Ticks());
}

TEST_F(TimeTest, DamagedRunEndIsIgnored) {
    MemoryFileSystem fs;
    fs.CreateDirectories("/data");
    fs.WriteAll("/data/virtual-clock.json", "{\"utc_ticks\": \"soon\"");
    LogCapture log;
    Log::SetEcho(false);
    const int64_t wallBefore = WallClockTimeSource().UtcNowTicks();
    // Two faults meet here: the record is cut off, and the time away is negative. Each gives its
    // own warning, and the run starts from the wall clock with nothing subtracted.
    auto src = VirtualTimeSource::ForRun(fs, "/data", std::nullopt, -5.0);
    Log::SetEcho(true);
    EXPECT_GE(src->UtcNowTicks(), wallBefore);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "time away"));
}

TEST_F(TimeTest, FailedRunEndWriteKeepsTheOldEnd) {
    MemoryFileSystem fs;
    VirtualTimeSource a(DateTime(2990, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    ASSERT_TRUE(a.SaveRunEnd(fs, "/d"));
    // The fault hits paths containing this text and lets 3 bytes through before failing. The old
    // record survives only if the new one is not written straight over it.
    fs.faults.failWritesContaining = "virtual-clock";
    fs.faults.partialBytes = 3;
    VirtualTimeSource b(DateTime(2995, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    LogCapture log;
    Log::SetEcho(false);
    EXPECT_FALSE(b.SaveRunEnd(fs, "/d"));
    Log::SetEcho(true);
    auto end = VirtualTimeSource::ReadRunEnd(fs, "/d");
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->Year(), 2990);
}

TEST_F(TimeTest, DamagedOrImpossibleRunEndIsSetAside) {
    // The last rows are valid JSON with unusable numbers: 5 is before the earliest start, MaxTicks
    // is past the latest, and 18446744073709551615 does not fit a signed 64-bit value.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not JSON", "{\"utc_ticks\": "},
        {"ticks as text", "{\"utc_ticks\": \"soon\"}"},
        {"before the earliest", "{\"utc_ticks\": 5}"},
        {"saturated", "{\"utc_ticks\": " + std::to_string(DateTime::MaxTicks) + "}"},
        {"beyond 64 bits", "{\"utc_ticks\": 18446744073709551615}"},
    };
    for (const auto& c : cases) {
        MemoryFileSystem fs;
        fs.CreateDirectories("/data");
        fs.WriteAll("/data/virtual-clock.json", c.text);
        LogCapture log;
        Log::SetEcho(false);
        auto src = VirtualTimeSource::ForRun(fs, "/data", std::nullopt, 0.0);
        Log::SetEcho(true);
        ASSERT_TRUE(src) << c.what;
        EXPECT_TRUE(VirtualTimeSource::Representable(src->UtcNowTicks())) << c.what;
        // The bad record is moved to a .damaged name with its bytes unchanged. The next run then
        // does not trip over it, and the text can still be examined.
        EXPECT_FALSE(fs.Exists("/data/virtual-clock.json")) << c.what;
        std::string kept;
        EXPECT_TRUE(fs.ReadAll("/data/virtual-clock.json.damaged", kept) && kept == c.text) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "kept as")) << c.what;
    }
}

TEST_F(TimeTest, FarFutureTimesAreNeitherStartedNorRecorded) {
    MemoryFileSystem fs;
    LogCapture log;
    Log::SetEcho(false);
    const DateTime latest = VirtualTimeSource::Latest();
    EXPECT_FALSE(VirtualTimeSource::ForRun(fs, "/d", latest.AddSeconds(1), 0.0));
    // The time away counts towards the limit: 10 s before the latest instant plus 11 s is one
    // second too far, while plus 10 s lands exactly on it and is accepted. A refusal is a null
    // pointer.
    EXPECT_FALSE(VirtualTimeSource::ForRun(fs, "/d", latest.AddSeconds(-10), 11.0));
    EXPECT_TRUE(VirtualTimeSource::ForRun(fs, "/d", latest.AddSeconds(-10), 10.0));

    // A run that crosses the latest instant does not record where it ended.
    VirtualTimeSource late(latest.AddSeconds(-1));
    // At the default rate, 120 frames are about 2 s, which takes the clock roughly one second past
    // the limit.
    for (int i = 0; i < 120; ++i) late.StepFrame();
    EXPECT_FALSE(late.SaveRunEnd(fs, "/d"));
    Log::SetEcho(true);
    EXPECT_FALSE(fs.Exists("/d/virtual-clock.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot represent"));
}
