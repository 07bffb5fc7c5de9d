#include "model/GameTime.h"

#include "app/App.h"
#include "app/Clock.h"

std::shared_ptr<GameTime> GameTime::New(int64_t serverTimeMs) {
    auto t = std::make_shared<GameTime>();
    t->localSysTime = serverTimeMs;
    t->gameMinutes = 0;
    return t;
}

std::shared_ptr<GameTime> GameTime::New() {
    auto* clock = App::Instance() ? App::TimeClock() : nullptr;
    return New(clock ? Clock::TickToMilliSec(clock->ServerDt().Ticks()) : 0);
}
