#pragma once
// A run-time triangle mesh: vertices, texture coordinates and triangle indices,
// with bounds and per-vertex normals computed from them.
#include "engine/core/Transform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int32_t> triangles;
    std::vector<Vector3> normals;
    Vector3 boundsMin{0.0f};
    Vector3 boundsMax{0.0f};

    void RecalculateBounds();
    // Each vertex's normal is the normalised sum of its triangles' face normals.
    void RecalculateNormals();
};

}  // namespace engine
