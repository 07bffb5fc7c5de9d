#include "model/GameTime.h"

std::shared_ptr<GameTime> GameTime::New(int64_t serverTimeMs) {
    auto t = std::make_shared<GameTime>();
    t->localSysTime = serverTimeMs;
    t->gameMinutes = 0;
    return t;
}

std::shared_ptr<GameTime> GameTime::New() { return New(0); }
