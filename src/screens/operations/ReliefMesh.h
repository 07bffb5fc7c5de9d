#pragma once
// The relief rule both mesh builders share: a grid over a picture region whose
// heights are the smoothed luminance of the sampled pixels.
#include "screens/operations/FilterKalman.h"

#include "engine/core/Transform.h"

#include <memory>
#include <string>

namespace engine {
struct Mesh;
struct Texture2D;
}  // namespace engine

class ReliefMesh {
public:
    // Step `step` pixels: (row / step) x (col / step) vertices, vertex j + k * nx.
    static std::shared_ptr<engine::Mesh> Build(const engine::Texture2D& texture, const std::string& name, int32_t row,
                                               int32_t col, int32_t step, float zScale, FilterKalman& filter,
                                               engine::Vector3 minPoint, engine::Vector3 maxPoint,
                                               engine::Vector2 offset);
};
