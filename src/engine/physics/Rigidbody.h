#pragma once
// A small rigid body: its velocity and angular velocity (radians a second, world axes)
// move and turn its object each fixed step. With gravity it falls onto the ground
// plane (y = 0, its object's lowest point `halfHeight` above its position), bounces a
// little and is slowed by the ground; a body that stays nearly still for half a second
// goes to sleep and stops moving until woken or pushed. A torque adds to its spin.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Rigidbody : public Component {
public:
    Vector3 velocity{0.0f};
    Vector3 angularVelocity{0.0f};
    bool useGravity = false;
    float mass = 1.0f;
    float halfHeight = 0.5f;
    float bounciness = 0.3f;
    float friction = 0.6f;
    // Speeds below which a body counts as still.
    static constexpr float kSleepSpeed = 0.05f;
    static constexpr float kSleepSeconds = 0.5f;

    // An impulse of spin (per unit mass), as a torque applied for one instant; wakes the body.
    void AddTorque(const Vector3& torque);
    bool IsSleeping() const { return sleeping_; }
    void Sleep();
    void WakeUp();

    void ReadProps(const PropertyBag& p) override;
    void FixedUpdate() override;

private:
    bool sleeping_ = false;
    float stillSeconds_ = 0.0f;
};

}  // namespace engine
