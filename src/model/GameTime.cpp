#include "model/GameTime.h"

#include "app/App.h"
#include "app/Clock.h"

std::shared_ptr<GameTime> GameTime::New(int64_t serverTicks) {
    auto t = std::make_shared<GameTime>();
    t->localSysTime = serverTicks;
    t->gameMinutes = 0;
    return t;
}

std::shared_ptr<GameTime> GameTime::New() {
    auto* clock = App::Instance() ? App::TimeClock() : nullptr;
    return New(clock ? clock->ServerDt().Ticks() : 0);
}
