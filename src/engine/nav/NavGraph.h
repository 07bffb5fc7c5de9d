#pragma once
// A grid graph over walkable ground: square cells on the plane y = origin.y,
// each a node joined to its eight neighbours (diagonals only where both
// sides are open, so paths never cut a blocked corner). A* finds paths.
// Scan marks a cell walkable when a ray straight down onto its centre first
// meets a collider on a walkable layer; one on an obstacle layer blocks it.
#include "engine/core/Transform.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class NavGraph {
public:
    struct Cell {
        int32_t x = 0, z = 0;
        bool operator==(const Cell&) const = default;
    };

    // origin: the corner of cell (0, 0) (its lowest x and z).
    void Configure(const Vector3& origin, int32_t width, int32_t depth, float cellSize);
    int32_t width() const { return width_; }
    int32_t depth() const { return depth_; }
    float cellSize() const { return cellSize_; }
    const Vector3& origin() const { return origin_; }

    bool InGrid(Cell c) const { return c.x >= 0 && c.z >= 0 && c.x < width_ && c.z < depth_; }
    bool IsWalkable(Cell c) const { return InGrid(c) && walkable_[Index(c)]; }
    void SetWalkable(Cell c, bool walkable);
    // Marks every cell whose centre lies in the rectangle [min, max] of x and z.
    void SetWalkable(const Vector3& min, const Vector3& max, bool walkable);
    int32_t WalkableCount() const;

    std::optional<Cell> CellAt(const Vector3& p) const;
    Vector3 CellCenter(Cell c) const;
    // The walkable cell nearest to p (cell distance, then the lowest row and column), or none.
    std::optional<Cell> NearestWalkable(const Vector3& p) const;

    // From the ground colliders: the layers of walkableMask carry, those of obstacleMask block.
    // Returns the walkable count. Rays start scanHeight above the plane.
    int32_t Scan(int32_t walkableMask, int32_t obstacleMask, float scanHeight = 50.0f);
    int32_t scanCount() const { return scanCount_; }

    // The corner points from `from` to `to` (both included; each end moved to the nearest
    // walkable cell when it lies off the walkable ground). False, with an empty path, when
    // no walkable cell joins them.
    bool FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& path) const;

private:
    int32_t Index(Cell c) const { return c.z * width_ + c.x; }
    Cell CellOf(int32_t index) const { return Cell{index % width_, index / width_}; }

    Vector3 origin_{0.0f};
    int32_t width_ = 0, depth_ = 0;
    float cellSize_ = 1.0f;
    std::vector<uint8_t> walkable_;
    int32_t scanCount_ = 0;

    // Search state kept between queries, so a query allocates nothing once warm.
    mutable std::vector<float> g_;
    mutable std::vector<int32_t> parent_;
    mutable std::vector<uint32_t> seen_;  // generation in which g_ and parent_ were set
    mutable std::vector<uint32_t> closed_;  // generation in which the node was closed
    mutable uint32_t generation_ = 0;
    struct Open {
        float f;
        float h;
        int32_t node;
    };
    mutable std::vector<Open> heap_;
};

}  // namespace engine
