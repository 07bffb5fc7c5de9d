/*
 * Builds a new time record at game minute 0, stamped with the given ticks, the clock's server
 * time, or 0 without a clock.
 */
#include "model/GameTime.h"

#include "model/AppHooks.h"
#include "model/RulesHooks.h"
#include "app/Clock.h"

std::shared_ptr<GameTime> GameTime::New(int64_t serverTicks) {
    auto t = std::make_shared<GameTime>();
    t->localSysTime = serverTicks;
    t->gameMinutes = 0;
    return t;
}

std::shared_ptr<GameTime> GameTime::New() {
    auto* clock = RulesHooks::Application().TimeClock();
    return New(clock ? clock->ServerDt().Ticks() : 0);
}
