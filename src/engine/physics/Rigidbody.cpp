#include "engine/physics/Rigidbody.h"

#include "engine/core/Time.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

void Rigidbody::FixedUpdate() {
    const float dt = Time::fixedDeltaTime;
    Transform* t = transform();
    t->SetPosition(t->position() + velocity * dt);
    const float rate = glm::length(angularVelocity);
    if (rate > 0.0f) t->RotateAround(t->position(), angularVelocity / rate, glm::degrees(rate * dt));
}

}  // namespace engine
