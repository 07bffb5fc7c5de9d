#pragma once
// The game speed as the airport scene reads it: walking, service clocks and
// character animation follow the clock's time scale, and nothing moves while
// the game clock is paused.
#include <cstdint>

class SceneClock {
public:
    // The game clock is paused (false while no clock exists).
    static bool Paused();
    // 1, or 4 while the player accelerates.
    static int32_t TimeScale();
    // Scaled game seconds of this frame: the engine's frame time times the
    // time scale, 0 while paused.
    static float GameDeltaTime();
    // Real seconds of this frame, 0 while paused (scripted moves).
    static float RealDeltaTime();
};
