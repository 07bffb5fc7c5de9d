#include "app/FPSCounter.h"

#include "engine/core/Time.h"

void FPSCounter::Start() {
    lastInterval = engine::Time::realtimeSinceStartup;
    frames = 0;
}

void FPSCounter::Update() {
    ++frames;
    const double now = engine::Time::realtimeSinceStartup;
    if (lastInterval + updateInterval < now) {
        fps = frames / (now - lastInterval);
        frames = 0;
        lastInterval = now;
    }
}
