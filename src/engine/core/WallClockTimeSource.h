#pragma once
// Real time: the system clock for dates, a steady clock for frame lengths.
#include "engine/core/TimeSource.h"

#include <chrono>

namespace engine {

class WallClockTimeSource : public TimeSource {
public:
    WallClockTimeSource();
    int64_t UtcNowTicks() const override;
    double RealtimeSinceStartup() const override;
    double StepFrame() override;
    bool IsVirtual() const override { return false; }

private:
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace engine
