/*
 * Advances the shared time values once per frame through BeginFrame, then lets the caller loop on
 * NextFixedStep until it returns false. Totals are kept as doubles and copied to floats, so
 * rounding does not build up.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double unscaledStep, double realtime) {
    // A negative step counts as 0, and a negative maximum is raised to 0 to keep the clamp bounds
    // in order.
    double step = std::clamp(unscaledStep, 0.0, static_cast<double>(std::max(maximumDeltaTime, 0.0f)));
    const double scale = timeScale > 0.0f ? timeScale : 0.0;
    unscaledTime_ += step;
    time_ += step * scale;
    ++frameCount;
    unscaledDeltaTime = static_cast<float>(step);
    frameDeltaTime_ = static_cast<float>(step * scale);
    deltaTime = frameDeltaTime_;
    time = static_cast<float>(time_);
    unscaledTime = static_cast<float>(unscaledTime_);
    realtime_ = realtime;
    realtimeSinceStartup = static_cast<float>(realtime);
    inFixedTimeStep = false;
}

bool Time::NextFixedStep() {
    // With 0.02 steps and 0.05 elapsed, two calls return true; the third restores the frame's
    // values and leaves 0.01 for later frames.
    const double fdt = fixedDeltaTime;
    // A hair of slack so a frame that lands exactly on a step boundary takes the step.
    if (fdt > 0.0 && fixedTime_ + fdt <= time_ + 1e-9) {
        fixedTime_ += fdt;
        fixedTime = static_cast<float>(fixedTime_);
        inFixedTimeStep = true;
        deltaTime = fixedDeltaTime;
        time = static_cast<float>(fixedTime_);
        return true;
    }
    inFixedTimeStep = false;
    deltaTime = frameDeltaTime_;
    time = static_cast<float>(time_);
    return false;
}

void Time::Reset() { runtime.time = TimeState{}; }

}  // namespace engine
