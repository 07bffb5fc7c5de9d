#pragma once
// The engine's frame time, read by the game as the platform's Time class.
// Only the engine writes the frame values; the game sets timeScale,
// fixedDeltaTime and targetFrameRate. The values live in the engine's runtime
// root; these names are bound to them once.
#include "engine/core/Runtime.h"

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float& deltaTime = runtime.time.deltaTime;  // scaled; fixedDeltaTime inside a fixed step
    static constexpr float& unscaledDeltaTime = runtime.time.unscaledDeltaTime;
    static constexpr float& time = runtime.time.time;  // scaled seconds since start
    static constexpr float& unscaledTime = runtime.time.unscaledTime;
    static constexpr float& realtimeSinceStartup = runtime.time.realtimeSinceStartup;
    static constexpr float& fixedDeltaTime = runtime.time.fixedDeltaTime;
    static constexpr float& fixedTime = runtime.time.fixedTime;
    static constexpr float& timeScale = runtime.time.timeScale;
    // A long frame (a stall, a breakpoint) counts as at most this much.
    static constexpr float& maximumDeltaTime = runtime.time.maximumDeltaTime;
    static constexpr int64_t& frameCount = runtime.time.frameCount;
    static constexpr bool& inFixedTimeStep = runtime.time.inFixedTimeStep;
    // The frame rate the engine asks its time source for (the virtual source obeys it).
    static constexpr int32_t& targetFrameRate = runtime.time.targetFrameRate;

    // Precise accumulators behind the floats, for the engine's schedules.
    static double TimeAsDouble() { return time_; }
    static double UnscaledTimeAsDouble() { return unscaledTime_; }
    static double FixedTimeAsDouble() { return fixedTime_; }
    static double RealtimeAsDouble() { return realtime_; }

    // Engine side. Starts a frame from the source's step and real time.
    static void BeginFrame(double unscaledStep, double realtime);
    // True while another fixed step is due this frame; each true enters a step.
    static bool NextFixedStep();
    // Back to the values of a fresh start (tests, a new engine).
    static void Reset();

private:
    static constexpr double& time_ = runtime.time.time_;
    static constexpr double& unscaledTime_ = runtime.time.unscaledTime_;
    static constexpr double& fixedTime_ = runtime.time.fixedTime_;
    static constexpr double& realtime_ = runtime.time.realtime_;
    static constexpr float& frameDeltaTime_ = runtime.time.frameDeltaTime_;
};

}  // namespace engine
