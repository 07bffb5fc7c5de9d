/*
 * A ray cast's result: what was struck, where, and how far along.
 */
#pragma once
#include "engine/physics/Ray.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace engine
