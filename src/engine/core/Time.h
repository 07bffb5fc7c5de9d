#pragma once
// The engine's frame time, read by the game as the platform's Time class.
// Only the engine writes the frame values; the game sets timeScale,
// fixedDeltaTime and targetFrameRate.
#include <cstdint>

namespace engine {

class Time {
public:
    static inline float deltaTime = 0.0f;  // scaled; fixedDeltaTime inside a fixed step
    static inline float unscaledDeltaTime = 0.0f;
    static inline float time = 0.0f;  // scaled seconds since start
    static inline float unscaledTime = 0.0f;
    static inline float realtimeSinceStartup = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float fixedTime = 0.0f;
    static inline float timeScale = 1.0f;
    // A long frame (a stall, a breakpoint) counts as at most this much.
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline int64_t frameCount = 0;
    static inline bool inFixedTimeStep = false;
    // The frame rate the engine asks its time source for (the virtual source obeys it).
    static inline int32_t targetFrameRate = 60;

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
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double fixedTime_ = 0.0;
    static inline double realtime_ = 0.0;
    static inline float frameDeltaTime_ = 0.0f;
};

}  // namespace engine
