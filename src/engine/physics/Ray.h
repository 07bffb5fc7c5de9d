#pragma once
// A half-line from an origin along a direction (kept normalised).
#include "engine/core/Transform.h"

#include <glm/geometric.hpp>

namespace engine {

struct Ray {
    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(glm::length(d) > 0.0f ? glm::normalize(d) : d) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
