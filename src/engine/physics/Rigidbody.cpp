/*
 * Moves and turns a body once per fixed step: gravity changes the velocity, the new velocity moves
 * the position, then the ground limit, the spin and the sleep check follow. Sleep sets the flag
 * that makes the step return at once, and AddTorque clears it through WakeUp.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
}  // namespace

void Rigidbody::ReadProps(const PropertyBag& p) {
    useGravity = p.GetBool("useGravity", useGravity);
    mass = p.GetFloat("mass", mass);
    halfHeight = p.GetFloat("halfHeight", halfHeight);
    bounciness = p.GetFloat("bounciness", bounciness);
    friction = p.GetFloat("friction", friction);
}

void Rigidbody::AddTorque(const Vector3& torque) {
    // A mass of zero or less counts as 1, so the division stays finite.
    angularVelocity += torque / (mass > 0.0f ? mass : 1.0f);
    WakeUp();
}

void Rigidbody::Sleep() {
    sleeping_ = true;
    velocity = Vector3(0.0f);
    angularVelocity = Vector3(0.0f);
}

void Rigidbody::WakeUp() {
    sleeping_ = false;
    stillSeconds_ = 0.0f;
}

void Rigidbody::FixedUpdate() {
    if (sleeping_) return;
    const float dt = Time::fixedDeltaTime;
    if (useGravity) velocity.y -= kGravity * dt;
    Transform* t = transform();
    Vector3 pos = t->position() + velocity * dt;
    if (useGravity && pos.y < halfHeight) {
        // On the ground: a damped bounce, and the ground drags on the slide and the spin.
        pos.y = halfHeight;
        velocity.y = velocity.y < 0.0f ? -velocity.y * bounciness : velocity.y;
        // Landing at -4 with bounciness 0.3 leaves at 1.2; rebounds under 0.2 are cut to zero, or
        // gravity would feed tiny bounces without end.
        if (velocity.y < 0.2f) velocity.y = 0.0f;
        // Friction 0.6 and a 0.02 s step keep 0.88 of the speed; the floor at 0 stops strong
        // friction from reversing the motion.
        const float drag = std::max(0.0f, 1.0f - friction * 10.0f * dt);
        velocity.x *= drag;
        velocity.z *= drag;
        angularVelocity *= drag;
    }
    t->SetPosition(pos);
    const float rate = glm::length(angularVelocity);
    if (rate > 0.0f) t->RotateAround(t->position(), angularVelocity / rate, glm::degrees(rate * dt));
    if (!useGravity) return;
    const bool still = glm::length(velocity) < kSleepSpeed && rate < kSleepSpeed;
    // One faster step restarts the count, so the stillness must be unbroken.
    stillSeconds_ = still ? stillSeconds_ + dt : 0.0f;
    if (stillSeconds_ >= kSleepSeconds) Sleep();
}

}  // namespace engine
