#pragma once
// Ray casts against the live colliders. A layer mask has bit n set for layer
// n; colliders whose object is on a layer outside the mask are not seen.
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Physics {
public:
    static constexpr int32_t DefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
    static constexpr int32_t AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit; on equal distances the collider enabled first.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int32_t layerMask = DefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int32_t layerMask = DefaultRaycastLayers);
    static constexpr int32_t LayerBit(int32_t layer) { return layer >= 0 && layer < 32 ? (1 << layer) : 0; }
    static bool InMask(int32_t layer, int32_t mask) { return (LayerBit(layer) & mask) != 0; }
};

}  // namespace engine
