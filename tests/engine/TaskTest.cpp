/*
 * Drives coroutine tasks through simulated frames and checks when they run, what they return and
 * when their frames are freed. A task runs inside the call that starts it up to its first
 * incomplete await; after that it moves on only when Frame() steps Time and then runs the
 * scheduler's task phase, or when a completion source is set. Tests record progress as strings in
 * a shared trace, so order is checked by comparing lists. Time and the scheduler are global state,
 * which the fixture resets or shuts down around each test.
 */
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {
class TaskTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        // Shutdown comes before the fixture's members are destroyed, because suspended coroutines
        // may still hold a reference to trace. The count then proves that no test leaves a live
        // task to the next one.
        TaskScheduler::Current().Shutdown();
        EXPECT_EQ(TaskScheduler::Current().LiveTaskCount(), 0u);
        Time::Reset();
    }
    // The time step and the task phase of one 1/60 s frame.
    void Frame(double dt = 1.0 / 60.0) {
        // Real time moves by the same dt as the frame step, so waits on real time and waits on
        // scaled time can be compared over the same frames.
        Time::BeginFrame(dt, Time::RealtimeAsDouble() + dt);
        TaskScheduler::Current().RunTaskPhase();
    }
    std::vector<std::string> trace;
};

Task<int> Value(int v) { co_return v; }

// The name is taken by value so that the coroutine frame owns its copy across the await. The trace
// is a reference and must outlive the task.
Task<int> AfterFrames(std::vector<std::string>& trace, std::string name, int frames, int v) {
    trace.push_back(name + " begins");
    co_await DelayFrames(frames);
    trace.push_back(name + " resumes");
    co_return v;
}

Task<void> Fails(int frames) {
    // With 0 frames the await is skipped and the throw happens during the starting call. The body
    // is still a coroutine, so the exception is stored in the task and not thrown at the caller.
    if (frames > 0) co_await DelayFrames(frames);
    throw std::runtime_error("boom");
}
}  // namespace

TEST_F(TaskTest, EagerUpToTheFirstIncompleteAwait) {
    // The closure has to stay alive while the task is suspended, since the body reaches trace
    // through the captured this. Keeping it in a named local does that.
    auto body = [this]() -> Task<int> {
        trace.push_back("start");
        int a = co_await Value(2);  // complete: goes on inside the call
        trace.push_back("after complete await");
        int b = co_await AfterFrames(trace, "inner", 1, 3);
        trace.push_back("after inner");
        co_return a + b;
    };
    Task<int> t = body();
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "after complete await", "inner begins"}));
    EXPECT_FALSE(t.IsCompleted());
    Frame();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(*t.Result(), 5);
    EXPECT_EQ(trace.back(), "after inner");
}

TEST_F(TaskTest, WaitsResumeFirstInFirstOut) {
    // The waits end in frames 2, 1, 2 and 1. Frame 1 therefore resumes b and d in the order they
    // began waiting, and frame 2 resumes a and c.
    AfterFrames(trace, "a", 2, 0);
    AfterFrames(trace, "b", 1, 0);
    AfterFrames(trace, "c", 2, 0);
    AfterFrames(trace, "d", 1, 0);
    TaskScheduler::Current().Post([this] { trace.push_back("posted"); });
    trace.clear();
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"b resumes", "d resumes", "posted"}));
    trace.clear();
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"a resumes", "c resumes"}));
}

TEST_F(TaskTest, PostedDuringThePhaseRunsNextFrame) {
    TaskScheduler::Current().Post([this] {
        trace.push_back("first");
        TaskScheduler::Current().Post([this] { trace.push_back("second"); });
    });
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"first"}));
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TaskTest, TaskNobodyAwaitsRunsToItsEndAndFreesItself) {
    AfterFrames(trace, "loose", 3, 0);  // result dropped at once
    EXPECT_EQ(TaskScheduler::Current().LiveTaskCount(), 1u);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(trace.back(), "loose resumes");
    EXPECT_EQ(TaskScheduler::Current().LiveTaskCount(), 0u);
}

TEST_F(TaskTest, ExceptionGoesToTheAwaiter) {
    LogCapture log;
    auto outer = [this]() -> Task<void> {
        try {
            co_await Fails(1);
        } catch (const std::runtime_error& e) { trace.push_back(std::string("caught ") + e.what()); }
    };
    outer();
    // Fails(1) throws in this frame's task phase, and the exception surfaces at the co_await
    // inside outer. Having been delivered to an awaiter, it adds no error to the log.
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"caught boom"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(TaskTest, ExceptionNobodyAwaitsIsLogged) {
    LogCapture log;
    Log::SetEcho(false);
    Fails(0);  // throws before its first await
    Fails(2);  // throws in a later frame
    // Only Fails(0) has thrown so far; Fails(2) adds the second error after two frames.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    Frame();
    Frame();
    Log::SetEcho(true);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));

    // Held but read: observed, not logged.
    {
        // The inner block ends the handle's life before the count is taken again, so an error
        // logged on release would show up as a third.
        Task<void> held = Fails(0);
        EXPECT_TRUE(held.IsFaulted());
        EXPECT_NE(held.Exception(), nullptr);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(TaskTest, CompletionSourceResumesAwaitersInOrder) {
    TaskCompletionSource<std::string> tcs;
    auto waiter = [](TaskCompletionSource<std::string>& src, std::vector<std::string>& tr,
                     std::string n) -> Task<void> {
        std::string v = co_await src.GetTask();
        tr.push_back(n + " got " + v);
    };
    waiter(tcs, trace, "1");
    waiter(tcs, trace, "2");
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(tcs.TrySetResult("x"));
    // Both waiters resume inside TrySetResult, in the order they awaited, with no Frame() in
    // between.
    EXPECT_EQ(trace, (std::vector<std::string>{"1 got x", "2 got x"}));
    // A second result is rejected and the first stays, which is why waiter 3 below still gets x.
    EXPECT_FALSE(tcs.TrySetResult("y"));
    // A later awaiter continues at once.
    waiter(tcs, trace, "3");
    EXPECT_EQ(trace.back(), "3 got x");

    TaskCompletionSource<> done;
    bool called = false;
    done.GetTask().OnCompleted([&] { called = true; });
    EXPECT_FALSE(called);
    done.TrySetResult();
    EXPECT_TRUE(called);
}

TEST_F(TaskTest, OrphanedAndWaitingFramesAreFreed) {
    // A chain waiting on a source that is dropped: every frame of the chain goes.
    {
        TaskCompletionSource<int> tcs;
        auto leaf = [](Task<int> t) -> Task<int> { co_return co_await t; };
        auto mid = [&](Task<int> t) -> Task<int> { co_return 1 + co_await leaf(t); };
        mid(tcs.GetTask());
        // The two live tasks are mid and leaf; the source's own task is not counted.
        EXPECT_EQ(TaskScheduler::Current().LiveTaskCount(), 2u);
    }
    EXPECT_EQ(TaskScheduler::Current().LiveTaskCount(), 0u);

    // Frames still waiting at shutdown are freed (the sanitizer sees any leak).
    AfterFrames(trace, "w", 100, 0);
    // This closure is a temporary that is gone once the statement ends, while its coroutine stays
    // suspended. The trace is therefore passed as a parameter and not captured.
    [](std::vector<std::string>& tr) -> Task<void> {
        co_await AfterFrames(tr, "inner", 50, 0);
        tr.push_back("never");
    }(trace);
    // Three tasks wait here: w, the lambda's task and the inner task it awaits.
    EXPECT_EQ(TaskScheduler::Current().LiveTaskCount(), 3u);
    TaskScheduler::Current().Shutdown();
    EXPECT_EQ(TaskScheduler::Current().LiveTaskCount(), 0u);
    Frame();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "never"), 0);
}

TEST_F(TaskTest, DelaySecondsFollowsScaledEngineTime) {
    auto wait = [this](float s, bool real, std::string n) -> Task<void> {
        if (real) co_await DelayRealSeconds(s);
        else co_await DelaySeconds(s);
        trace.push_back(n + " at " + std::to_string(Time::frameCount));
    };
    wait(0.125f, false, "scaled");
    wait(0.125f, true, "real");
    wait(0.0f, false, "zero");
    // The scale changes after the waits have begun and still slows the scaled one. A zero wait is
    // not complete at once either: it resumes in the first task phase.
    Time::timeScale = 0.5f;
    for (int i = 0; i < 12; ++i) Frame(1.0 / 32.0);
    // 1/32 s frames: real 0.125 s at frame 4; scaled at half speed at frame 8.
    EXPECT_EQ(trace, (std::vector<std::string>{"zero at 1", "real at 4", "scaled at 8"}));
}
