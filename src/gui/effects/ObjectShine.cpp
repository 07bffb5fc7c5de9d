/*
 * Alternates between a sweep and a pause on two clocks, and writes the results to the material of
 * the MeshRenderer on the same object. The renderer is looked up at each write, so a missing one
 * just skips it. RequestShine restarts the cycle with a new count, and Update idles once Stopped()
 * holds.
 */
#include "gui/effects/ObjectShine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/PropertyBag.h"

void ObjectShine::ReadProps(const engine::PropertyBag& p) {
    n_ShineTimes = p.GetInt("n_ShineTimes", n_ShineTimes);
    f_duration = p.GetFloat("f_duration", f_duration);
    f_interval = p.GetFloat("f_interval", f_interval);
}

void ObjectShine::Update() {
    if (Stopped()) return;
    time += engine::Time::deltaTime;
    if (time <= f_duration) {
        // A quarter of the way through, SweepFactor gives (0.5 - 0.25) * -4 = -1; at three
        // quarters it gives 0.75.
        SetFactor(SweepFactor(time / f_duration));
    } else {
        SetFactor(3.0f);
        autoTime += engine::Time::deltaTime;
        if (autoTime > f_interval) Shine();
    }
    SetOffset(mOuterUV.x, mOuterUV.y, mOuterUV.x + mOuterUV.width, mOuterUV.y + mOuterUV.height);
}

void ObjectShine::Shine() {
    time = autoTime = 0.0f;
    bBlinking = true;
    ++shine_times;
}

// Clearing both clocks and the count makes the next Update begin a fresh sweep; a count of 0 stops
// it instead.
void ObjectShine::RequestShine(int32_t shineTimes) {
    time = autoTime = 0.0f;
    shine_times = 0;
    n_ShineTimes = shineTimes;
}

void ObjectShine::SetFactor(float f) {
    if (auto* r = gameObject()->GetComponent<engine::MeshRenderer>()) r->material.floats["_percent"] = f;
}

void ObjectShine::SetOffset(float x, float y, float x1, float y1) {
    auto* r = gameObject()->GetComponent<engine::MeshRenderer>();
    if (!r) return;
    r->material.floats["_OffsetX"] = x;
    r->material.floats["_OffsetY"] = y;
    r->material.floats["_OffsetX1"] = x1;
    r->material.floats["_OffsetY1"] = y1;
}
