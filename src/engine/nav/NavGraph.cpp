/*
 * Answers path queries over a grid of open and closed cells. Configure sizes the arrays with every
 * cell closed, Scan or SetWalkable then opens cells, and FindPath runs A* over them. World points
 * enter through NearestWalkable, the search works on cell indices, and the result is turned back
 * into world points at the end. Queries on one graph share its search arrays, so one must finish
 * before the next begins.
 */
#include "engine/nav/NavGraph.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Costs are counted in cells, not world units: a straight step is 1 and a diagonal one is this.
constexpr float kDiagonal = 1.41421356f;

// Cost of the cheapest route on a fully open grid: diagonal steps for the shorter offset, straight
// ones for the rest. Offsets 5 and 2 give 3 + 2 * 1.414, about 5.83. Blocked cells can only make
// the real route dearer, which is why A* may use this as its estimate.
float Octile(int32_t dx, int32_t dz) {
    dx = std::abs(dx);
    dz = std::abs(dz);
    return static_cast<float>(std::max(dx, dz) - std::min(dx, dz)) + kDiagonal * static_cast<float>(std::min(dx, dz));
}

// Nearest f first; on a tie the lower estimate (nearer the goal), then the lower node index,
// so equal queries give equal paths.
bool Worse(const auto& a, const auto& b) {
    // The standard heap keeps its largest element on top, so "greater" here means "popped later".
    if (a.f != b.f) return a.f > b.f;
    if (a.h != b.h) return a.h > b.h;
    return a.node > b.node;
}
}  // namespace

// Drops all walkability and search state, so the grid must be scanned or marked again afterwards.
// A negative size gives an empty grid, and a cell size of zero or less becomes 1.
void NavGraph::Configure(const Vector3& origin, int32_t width, int32_t depth, float cellSize) {
    origin_ = origin;
    width_ = std::max(0, width);
    depth_ = std::max(0, depth);
    cellSize_ = cellSize > 0.0f ? cellSize : 1.0f;
    const size_t n = static_cast<size_t>(width_) * static_cast<size_t>(depth_);
    walkable_.assign(n, 0);
    g_.assign(n, 0.0f);
    parent_.assign(n, -1);
    seen_.assign(n, 0);
    closed_.assign(n, 0);
    generation_ = 0;
}

void NavGraph::SetWalkable(Cell c, bool walkable) {
    if (InGrid(c)) walkable_[Index(c)] = walkable ? 1 : 0;
}

void NavGraph::SetWalkable(const Vector3& min, const Vector3& max, bool walkable) {
    for (int32_t z = 0; z < depth_; ++z)
        for (int32_t x = 0; x < width_; ++x) {
            const Vector3 p = CellCenter({x, z});
            if (p.x >= min.x && p.x <= max.x && p.z >= min.z && p.z <= max.z) SetWalkable({x, z}, walkable);
        }
}

int32_t NavGraph::WalkableCount() const {
    return static_cast<int32_t>(std::count(walkable_.begin(), walkable_.end(), 1));
}

std::optional<NavGraph::Cell> NavGraph::CellAt(const Vector3& p) const {
    // floor, because a plain cast rounds toward zero and would pull points just outside the low
    // edge into cell 0. With origin 0 and cell size 2, x = -0.5 gives -1 and is rejected, while x
    // = 5 gives 2.
    const Cell c{static_cast<int32_t>(std::floor((p.x - origin_.x) / cellSize_)),
                 static_cast<int32_t>(std::floor((p.z - origin_.z) / cellSize_))};
    if (!InGrid(c)) return std::nullopt;
    return c;
}

Vector3 NavGraph::CellCenter(Cell c) const {
    return Vector3(origin_.x + (static_cast<float>(c.x) + 0.5f) * cellSize_, origin_.y,
                   origin_.z + (static_cast<float>(c.z) + 0.5f) * cellSize_);
}

std::optional<NavGraph::Cell> NavGraph::NearestWalkable(const Vector3& p) const {
    if (width_ == 0 || depth_ == 0) return std::nullopt;
    // A point off the grid starts from the border cell its coordinates clamp to.
    const Cell c{std::clamp(static_cast<int32_t>(std::floor((p.x - origin_.x) / cellSize_)), 0, width_ - 1),
                 std::clamp(static_cast<int32_t>(std::floor((p.z - origin_.z) / cellSize_)), 0, depth_ - 1)};
    if (IsWalkable(c)) return c;
    // Rings of growing size around the cell; the first ring with an open cell holds the answer.
    const int32_t maxRing = std::max(width_, depth_);
    for (int32_t r = 1; r <= maxRing; ++r) {
        std::optional<Cell> best;
        float bestD = std::numeric_limits<float>::max();
        for (int32_t z = c.z - r; z <= c.z + r; ++z)
            for (int32_t x = c.x - r; x <= c.x + r; ++x) {
                // Only the rim of the square is tested; its inner cells were tried in the smaller
                // rings.
                if (std::max(std::abs(x - c.x), std::abs(z - c.z)) != r) continue;
                if (!IsWalkable({x, z})) continue;
                const Vector3 d = CellCenter({x, z}) - p;
                const float dist = d.x * d.x + d.z * d.z;
                // The comparison is strict, so among equally near cells the first in row order
                // stays.
                if (dist < bestD) {
                    bestD = dist;
                    best = Cell{x, z};
                }
            }
        if (best) return best;
    }
    return std::nullopt;
}

// Overwrites every cell, including those set by hand through SetWalkable.
int32_t NavGraph::Scan(int32_t walkableMask, int32_t obstacleMask, float scanHeight) {
    ++scanCount_;
    // The colliders that can matter, with their footprints: a cell's ray meets only those over it.
    struct Shape {
        Collider* c;
        Bounds b;
    };
    std::vector<Shape> shapes;
    const int32_t mask = walkableMask | obstacleMask;
    for (Collider* c : Collider::All()) {
        GameObject* go = c->gameObject();
        if (go && c->enabled() && go->activeInHierarchy() && Physics::InMask(go->layer(), mask))
            shapes.push_back({c, c->bounds()});
    }
    for (int32_t z = 0; z < depth_; ++z)
        for (int32_t x = 0; x < width_; ++x) {
            const Vector3 c = CellCenter({x, z});
            const Ray down(c + Vector3(0.0f, scanHeight, 0.0f), Vector3(0.0f, -1.0f, 0.0f));
            Collider* first = nullptr;
            // The ray reaches as far below the plane as it starts above it: a scanHeight of 50
            // gives a length of 100. Each hit then shortens it for the shapes that follow.
            float best = scanHeight * 2.0f;
            for (const Shape& s : shapes) {
                const Vector3 lo = s.b.min(), hi = s.b.max();
                if (c.x < lo.x || c.x > hi.x || c.z < lo.z || c.z > hi.z) continue;
                RaycastHit hit;
                if (s.c->Raycast(down, best, hit) && (!first || hit.distance < best)) {
                    first = s.c;
                    best = hit.distance;
                }
            }
            bool open = false;
            if (first) {
                const int32_t layer = first->gameObject()->layer();
                // A layer in both masks counts as blocked. A centre with no collider under it
                // never gets here and stays closed.
                open = Physics::InMask(layer, walkableMask) && !Physics::InMask(layer, obstacleMask);
            }
            walkable_[Index({x, z})] = open ? 1 : 0;
        }
    return WalkableCount();
}

bool NavGraph::FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& path) const {
    path.clear();
    const auto startCell = NearestWalkable(from);
    const auto goalCell = NearestWalkable(to);
    if (!startCell || !goalCell) return false;
    const int32_t start = Index(*startCell), goal = Index(*goalCell);

    // An entry belongs to this query only if its stamp equals the current generation, so raising
    // the number voids all older results without clearing the arrays.
    if (++generation_ == 0) {  // wrapped: forget every stamp
        std::fill(seen_.begin(), seen_.end(), 0u);
        std::fill(closed_.begin(), closed_.end(), 0u);
        generation_ = 1;
    }
    const uint32_t gen = generation_;
    heap_.clear();
    auto push = [&](int32_t node, float g, int32_t parent) {
        const Cell c = CellOf(node);
        const float h = Octile(c.x - goalCell->x, c.z - goalCell->z);
        g_[node] = g;
        parent_[node] = parent;
        seen_[node] = gen;
        heap_.push_back(Open{g + h, h, node});
        std::push_heap(heap_.begin(), heap_.end(), [](const Open& a, const Open& b) { return Worse(a, b); });
    };
    push(start, 0.0f, -1);
    bool found = false;
    static constexpr int32_t dx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int32_t dz[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), [](const Open& a, const Open& b) { return Worse(a, b); });
        const Open top = heap_.back();
        heap_.pop_back();
        // A node reached again at a lower cost is pushed a second time rather than updated in
        // place, so its dearer copies surface here later and are dropped.
        if (closed_[top.node] == gen) continue;
        closed_[top.node] = gen;
        if (top.node == goal) {
            found = true;
            break;
        }
        const Cell c = CellOf(top.node);
        for (int i = 0; i < 8; ++i) {
            const Cell n{c.x + dx[i], c.z + dz[i]};
            if (!IsWalkable(n)) continue;
            // Entries 4 to 7 of the tables are the diagonals. Going from (2, 2) to (3, 3) needs
            // both (3, 2) and (2, 3) open.
            if (i >= 4 && (!IsWalkable({c.x + dx[i], c.z}) || !IsWalkable({c.x, c.z + dz[i]}))) continue;
            const int32_t ni = Index(n);
            if (closed_[ni] == gen) continue;
            const float g = g_[top.node] + (i >= 4 ? kDiagonal : 1.0f);
            if (seen_[ni] == gen && g_[ni] <= g) continue;
            push(ni, g, top.node);
        }
    }
    if (!found) return false;

    // Walk back, keeping only the cells where the direction turns.
    std::vector<int32_t> cells;
    // The start was pushed with parent -1, which ends the walk.
    for (int32_t n = goal; n != -1; n = parent_[n]) cells.push_back(n);
    std::reverse(cells.begin(), cells.end());
    const bool startInside = CellAt(from) && *CellAt(from) == *startCell;
    path.push_back(startInside ? Vector3(from.x, origin_.y, from.z) : CellCenter(*startCell));
    for (size_t i = 1; i + 1 < cells.size(); ++i) {
        const Cell a = CellOf(cells[i - 1]), b = CellOf(cells[i]), c = CellOf(cells[i + 1]);
        // For cells (0,0), (1,0), (2,0), (3,1) the steps are (1,0), (1,0), (1,1), so only (2,0) is
        // kept between the ends.
        if (b.x - a.x != c.x - b.x || b.z - a.z != c.z - b.z) path.push_back(CellCenter(b));
    }
    const bool goalInside = CellAt(to) && *CellAt(to) == *goalCell;
    const Vector3 end = goalInside ? Vector3(to.x, origin_.y, to.z) : CellCenter(*goalCell);
    // Start and end in one cell give two points, or a single one when both points coincide.
    if (cells.size() > 1 || path.front() != end) path.push_back(end);
    return true;
}

}  // namespace engine
