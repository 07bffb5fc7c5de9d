#include "scene/SceneClock.h"

#include "app/Clock.h"
#include "model/ModelContext.h"

#include "engine/core/Time.h"

bool SceneClock::Paused() {
    Clock* c = ModelContext::TimeClock();
    return c && c->Pause();
}

int32_t SceneClock::TimeScale() {
    Clock* c = ModelContext::TimeClock();
    return c ? c->TimeScale() : 1;
}

float SceneClock::GameDeltaTime() {
    if (Paused()) return 0.0f;
    return engine::Time::deltaTime * static_cast<float>(TimeScale());
}

float SceneClock::RealDeltaTime() { return Paused() ? 0.0f : engine::Time::unscaledDeltaTime; }
