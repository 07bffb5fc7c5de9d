/*
 * Spins an object in one of three ways, chosen each frame: bRigidBody wins over bPulseRotate, and
 * steady turning is the fallback. Start keeps the configured speed in oldSpeed, which OnPlayerPass
 * multiplies and RecoverSpeed restores.
 */
#include "scene/AutoRotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/PropertyBag.h"

void AutoRotate::ReadProps(const engine::PropertyBag& p) {
    bRigidBody = p.GetBool("bRigidBody", bRigidBody);
    speed = p.GetFloat("speed", speed);
    axis = p.GetVector3("axis", axis);
    bPulseRotate = p.GetBool("bPulseRotate", bPulseRotate);
}

void AutoRotate::Awake() {
    ExposeOperation("RecoverSpeed", [this](const engine::Variant&) { RecoverSpeed(); });
}

void AutoRotate::Start() {
    oldSpeed = speed;
    rigidBody = gameObject()->GetComponent<engine::Rigidbody>();
}

void AutoRotate::Update() {
    if (bPaused) return;
    const float dt = engine::Time::deltaTime;
    if (bRigidBody) {
        if (engine::Rigidbody* body = rigidBody.Get()) body->angularVelocity = axis * speed;
        return;
    }
    if (!bPulseRotate) {
        transform()->RotateAround(transform()->position(), axis, dt * speed);
        return;
    }
    // Pulse mode does not read speed, so a passing player has no effect on it.
    timeSinceLastMove += dt;
    if (timeSinceLastMove > 3.0f) {
        transform()->RotateAround(transform()->position(), axis, 180.0f);
        timeSinceLastMove = 0.0f;
    }
}

void AutoRotate::OnPlayerPass() {
    // Based on oldSpeed, not on speed, so repeated passes do not multiply: 5 becomes 25 and stays
    // 25.
    speed = oldSpeed * 5.0f;
    Invoke("RecoverSpeed", 1.5f);
}
