#include "scene/SceneClock.h"

#include "app/App.h"
#include "app/Clock.h"

#include "engine/core/Time.h"

namespace {
// The application's clock, read straight from the application: the scene asks
// several times a frame for each facility and walker, and this is the clock the
// rules' hooks hand out while the application exists.
Clock* GameClock() { return App::Instance() ? App::TimeClock() : nullptr; }
}  // namespace

bool SceneClock::Paused() {
    Clock* c = GameClock();
    return c && c->Pause();
}

int32_t SceneClock::TimeScale() {
    Clock* c = GameClock();
    return c ? c->TimeScale() : 1;
}

float SceneClock::GameDeltaTime() {
    Clock* c = GameClock();
    if (c && c->Pause()) return 0.0f;
    return engine::Time::deltaTime * static_cast<float>(c ? c->TimeScale() : 1);
}

float SceneClock::RealDeltaTime() { return Paused() ? 0.0f : engine::Time::unscaledDeltaTime; }
