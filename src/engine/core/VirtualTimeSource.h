#pragma once
// Time that moves only by frames: each frame advances 1 / target frame rate,
// counted in whole ticks, so a run with the same inputs repeats exactly.
#include "engine/core/DateTime.h"
#include "engine/core/TimeSource.h"

#include <optional>
#include <string>

namespace engine {

class FileSystem;

class VirtualTimeSource : public TimeSource {
public:
    // Where the previous run on a data folder ended, kept in the folder.
    static constexpr const char* EndFileName = "virtual-clock.json";

    explicit VirtualTimeSource(DateTime startUtc);

    // The instants a run may start at and record as its end. The server's time
    // reaches the game as Unix seconds, and the game schedules days ahead and
    // shifts by time zones, so far-future times would saturate the clock.
    static DateTime Earliest() { return DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc); }
    static DateTime Latest() { return DateTime(9000, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc); }
    static bool Representable(int64_t utcTicks) {
        return utcTicks >= Earliest().Ticks() && utcTicks <= Latest().Ticks();
    }
    // The longest time away a run can play: the whole representable span.
    static int64_t MaxAwaySeconds() { return (Latest().Ticks() - Earliest().Ticks()) / 10000000; }

    // The start of a run: `start` when given, else the later of the wall clock and
    // where the previous run on `dataDir` ended; then `awaySeconds` later.
    // A damaged or impossible end file is reported and set aside as
    // "virtual-clock.json.damaged". Null (with an error logged) when the start
    // would not be representable.
    static std::shared_ptr<VirtualTimeSource> ForRun(FileSystem& fs, const std::string& dataDir,
                                                     std::optional<DateTime> start, double awaySeconds);
    static std::optional<DateTime> ReadRunEnd(FileSystem& fs, const std::string& dataDir);
    // Records the current instant as the end of this run; false when the write
    // failed or the instant is not representable (nothing is written then).
    bool SaveRunEnd(FileSystem& fs, const std::string& dataDir) const;

    int64_t UtcNowTicks() const override { return startTicks_ + elapsedTicks_; }
    double RealtimeSinceStartup() const override;
    double StepFrame() override;
    bool IsVirtual() const override { return true; }

    // The step follows Time::targetFrameRate (60, or 30 in the power-saving mode);
    // a rate of 0 or less counts as 60, one above 1000 as 1000.
    static int32_t EffectiveFrameRate();
    static int64_t FrameTicks() { return 10000000LL / EffectiveFrameRate(); }
    int64_t ElapsedTicks() const { return elapsedTicks_; }
    // Moves time on without a frame (tests of time away within a run).
    void Advance(int64_t ticks);

private:
    int64_t startTicks_;
    int64_t elapsedTicks_ = 0;
};

}  // namespace engine
