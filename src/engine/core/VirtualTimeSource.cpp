/*
 * Keeps a clock as a fixed start plus elapsed ticks of 100 ns, which move only through StepFrame
 * and Advance. ForRun chooses the start from the caller's value, or from the wall clock and the
 * end file of the previous run; SaveRunEnd writes that file so that a later run can carry on from
 * there. Both ends of the file exchange and the start ForRun picks are checked with Representable,
 * but the constructor does not check its argument.
 */
#include "engine/core/VirtualTimeSource.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClockTimeSource.h"
#include "engine/fs/FileSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// Normalised to UTC because UtcNowTicks adds the elapsed ticks to it directly.
VirtualTimeSource::VirtualTimeSource(DateTime startUtc) : startTicks_(startUtc.ToUniversalTime().Ticks()) {}

std::optional<DateTime> VirtualTimeSource::ReadRunEnd(FileSystem& fs, const std::string& dataDir) {
    const std::string path = PathJoin(dataDir, EndFileName);
    std::string text;
    // No file is the normal case for a first run, so it is not logged. A file that exists but
    // cannot be read is reported and left where it is.
    if (!fs.Exists(path)) return std::nullopt;
    if (!fs.ReadAll(path, text)) {
        Log::Warning("Virtual clock: cannot read {}", path);
        return std::nullopt;
    }
    // Kept aside rather than read again by every later run.
    auto setAside = [&](const char* what) {
        const std::string aside = fs.MoveAside(path);
        Log::Warning("Virtual clock: {} {}; {}", path, what,
                     aside.empty() ? std::string("ignored") : "kept as " + aside);
        return std::nullopt;
    };
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("utc_ticks") || !j["utc_ticks"].is_number_integer())
        return setAside("is damaged");
    const auto& ticks = j["utc_ticks"];
    // The unsigned test covers values that do not fit in int64_t, which the range check alone
    // would see only after conversion.
    const bool impossible = (ticks.is_number_unsigned() && ticks.get<uint64_t>() > uint64_t(INT64_MAX)) ||
        !Representable(ticks.get<int64_t>());
    if (impossible) return setAside("holds an impossible time");
    return DateTime(ticks.get<int64_t>(), DateTimeKind::Utc);
}

bool VirtualTimeSource::SaveRunEnd(FileSystem& fs, const std::string& dataDir) const {
    if (!Representable(UtcNowTicks())) {
        Log::Error("Virtual clock: the run ended at a time the game cannot represent; not recorded");
        return false;
    }
    nlohmann::json j;
    // ReadRunEnd uses only utc_ticks; the ISO text beside it is not read back.
    j["utc_ticks"] = UtcNowTicks();
    j["utc"] = DateTime(UtcNowTicks(), DateTimeKind::Utc).ToIso8601();
    if (!fs.DirectoryExists(dataDir)) fs.CreateDirectories(dataDir);
    if (!fs.WriteAtomic(PathJoin(dataDir, EndFileName), j.dump(), false)) {
        Log::Error("Virtual clock: cannot record the end of the run in {}", dataDir);
        return false;
    }
    return true;
}

std::shared_ptr<VirtualTimeSource> VirtualTimeSource::ForRun(FileSystem& fs, const std::string& dataDir,
                                                             std::optional<DateTime> start, double awaySeconds) {
    DateTime begin;
    if (start) {
        begin = start->ToUniversalTime();
    } else {
        begin = DateTime(WallClockTimeSource().UtcNowTicks(), DateTimeKind::Utc);
        // Virtual time may have run ahead of real time. If the last run ended at 12:00 and the
        // wall clock says 11:00, this run begins at 12:00.
        if (auto end = ReadRunEnd(fs, dataDir); end && *end > begin) begin = *end;
    }
    // Written as a negation so that NaN is caught too; `awaySeconds < 0.0` would let it through.
    if (!(awaySeconds >= 0.0)) {
        Log::Warning("Virtual clock: time away {} is not a positive number; ignored", awaySeconds);
        awaySeconds = 0.0;
    }
    // The room left is compared in whole seconds (10000000 ticks each) before anything is added,
    // so AddSeconds is not reached with a value that would pass Latest. An infinite time away is
    // refused here as well.
    if (!Representable(begin.Ticks()) ||
        awaySeconds > static_cast<double>((Latest().Ticks() - begin.Ticks()) / 10000000)) {
        Log::Error("Virtual clock: the run would start after {}, later than the game can represent",
                   Latest().ToIso8601());
        return nullptr;
    }
    begin = begin.AddSeconds(awaySeconds);
    return std::make_shared<VirtualTimeSource>(begin);
}

double VirtualTimeSource::RealtimeSinceStartup() const { return static_cast<double>(elapsedTicks_) / 10000000.0; }

double VirtualTimeSource::StepFrame() {
    // Whole ticks: at 60 frames per second the step is 10000000 / 60 = 166666 ticks, and the
    // length returned is 0.0166666 s, made from the same ticks rather than from 1.0 / 60.
    const int64_t step = FrameTicks();
    Advance(step);
    return static_cast<double>(step) / 10000000.0;
}

int32_t VirtualTimeSource::EffectiveFrameRate() {
    const int32_t fps = Time::targetFrameRate;
    // The upper bound keeps a step at 10000 ticks or more, and the lower one avoids a division by
    // zero in FrameTicks.
    return fps <= 0 ? 60 : std::min(fps, 1000);
}

void VirtualTimeSource::Advance(int64_t ticks) {
    if (ticks <= 0) return;
    // Elapsed time stops where UtcNowTicks reads DateTime::MaxTicks.
    elapsedTicks_ = std::min(elapsedTicks_ + ticks, DateTime::MaxTicks - startTicks_);
}

}  // namespace engine
