#pragma once
// An axis-aligned box: centre and size.
#include "engine/core/Transform.h"

namespace engine {

struct Bounds {
    Vector3 center{0.0f};
    Vector3 size{0.0f};
    Vector3 min() const { return center - size * 0.5f; }
    Vector3 max() const { return center + size * 0.5f; }
};

}  // namespace engine
