#pragma once
// The bounds of a run's numeric options and script fields. The playable span
// runs from 1970-01-01 to 9000-01-01 UTC (2,567,655 days); a run on the
// virtual clock needs at most 60 frames a world minute to cross it, so no
// frame count beyond that can mean anything but a mistake.
#include <cstdint>

struct RunLimits {
    static constexpr int64_t kPlayableDays = 2567655;
    static constexpr int64_t kPlayableMinutes = kPlayableDays * 1440;
    // 221,845,392,000 frames.
    static constexpr int64_t kMaxFrames = kPlayableMinutes * 60;
    // Seconds of the game clock that many frames play (1/60 s each).
    static constexpr int64_t kMaxSeconds = kMaxFrames / 60;
    // A drag moves at most this many screen pixels along each axis.
    static constexpr int64_t kMaxDragPixels = 100000;
};
