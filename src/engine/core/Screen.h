#pragma once
// The screen's settings the game sets at start.
#include "engine/core/Runtime.h"

#include <cstdint>

namespace engine {

struct SleepTimeout {
    static constexpr int32_t NeverSleep = -1;
    static constexpr int32_t SystemSetting = -2;
};

struct Screen {
    // Whether the screen dims and sleeps when the player does not touch it.
    static constexpr int32_t& sleepTimeout = runtime.sleepTimeout;  // SleepTimeout::SystemSetting at start
};

}  // namespace engine
