#pragma once
// The one clock of the process. The engine asks it once per frame how much
// time passed; date-times, Time and the in-process server all read it.
#include <cstdint>
#include <memory>

namespace engine {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // The current instant as UTC ticks (100 ns since 0001-01-01).
    virtual int64_t UtcNowTicks() const = 0;
    // Seconds since the source started, not scaled, not clamped.
    virtual double RealtimeSinceStartup() const = 0;
    // Moves to the next frame; returns the seconds since the previous frame.
    virtual double StepFrame() = 0;
    // True when time moves only by frames (runs repeat exactly).
    virtual bool IsVirtual() const = 0;

    // The source the process reads; a wall-clock source unless replaced.
    static TimeSource& Current();
    static std::shared_ptr<TimeSource> CurrentShared();
    static void SetCurrent(std::shared_ptr<TimeSource> source);
};

}  // namespace engine
