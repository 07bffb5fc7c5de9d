#include "scene/AutoRotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"

void AutoRotate::ReadProps(const engine::PropertyBag& p) {
    speed = p.GetFloat("speed", speed);
    bPlaying = p.GetBool("bPlaying", bPlaying);
}

void AutoRotate::Update() {
    const float dt = engine::Time::deltaTime;
    const float factor = boostLeft_ > 0.0f ? 5.0f : 1.0f;
    if (boostLeft_ > 0.0f) boostLeft_ -= dt;
    if (bPlaying) transform()->Rotate(engine::Vector3(0.0f, speed * factor * dt, 0.0f), true);
}
