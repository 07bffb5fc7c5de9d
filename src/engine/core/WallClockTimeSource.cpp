/*
 * Reads real time from two clocks: the system clock gives the date and may jump when it is set,
 * while the steady clock gives the time since construction and the length of each frame.
 */
#include "engine/core/WallClockTimeSource.h"

#include "engine/core/DateTime.h"

namespace engine {

WallClockTimeSource::WallClockTimeSource() : start_(std::chrono::steady_clock::now()), last_(start_) {}

int64_t WallClockTimeSource::UtcNowTicks() const {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, hence the division.
    return DateTime::UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

double WallClockTimeSource::RealtimeSinceStartup() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double WallClockTimeSource::StepFrame() {
    // Read once and kept as last_, so no time is lost between frames; the first frame is measured
    // from construction.
    const auto now = std::chrono::steady_clock::now();
    const double d = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return d;
}

}  // namespace engine
