#pragma once
// The time file: when the world clock last ticked and how far the world has run.
#include <cstdint>
#include <memory>

struct GameTime {
    static constexpr const char* kTypeName = "GameTime";
    // World hour at game minute 0; not saved.
    static constexpr int32_t gameStartHour = 3;

    int64_t localSysTime = 0;
    int32_t gameMinutes = 0;

    template <class A>
    void Fields(A& a) {
        a("localSysTime", localSysTime);
        a("gameMinutes", gameMinutes);
    }

    // Stamped with the clock's last server time, in date-time ticks like every
    // later stamp, so a gap measured before the first world minute is sound.
    static std::shared_ptr<GameTime> New();
    static std::shared_ptr<GameTime> New(int64_t serverTicks);
};
