#pragma once
// A small rigid body: its velocity and angular velocity (radians a second, world axes)
// move and turn its object each fixed step. No forces, collisions or sleep yet.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Rigidbody : public Component {
public:
    Vector3 velocity{0.0f};
    Vector3 angularVelocity{0.0f};

    void FixedUpdate() override;
};

}  // namespace engine
