/*
 * Scales its object up linearly over duration: halfway through, t is 0.5 and the scale 0.9.
 */
#include "gui/openFrameEffect.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void openFrameEffect::Awake() {
    elapsed = 0.0f;
    transform()->SetLocalScale(engine::Vector3(0.8f));
}

void openFrameEffect::Update() {
    if (elapsed >= duration) return;
    elapsed += engine::Time::deltaTime;
    // Capped so that a long last frame cannot overshoot.
    const float t = elapsed >= duration ? 1.0f : elapsed / duration;
    transform()->SetLocalScale(engine::Vector3(0.8f + 0.2f * t));
}
