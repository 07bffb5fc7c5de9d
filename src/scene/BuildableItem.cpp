/*
 * Sizes a building's cell lists, registers its footprint with the WaypointManager and searches it
 * for a cell a walker can reach. SetGrid sizes the lists first, then moves the building by placing
 * it off the old position and on the new one. Place occupies and blocks in one step, so the two
 * states change together. The search reads GridsOccupied and asks the grid which cells are
 * unblocked.
 */
#include "scene/BuildableItem.h"

#include "app/Logger.h"
#include "scene/WaypointManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

#include <limits>

using engine::Vector2;

namespace {
// Compared with squared distances, so two points count as the same cell when less than 1e-5 apart.
constexpr float kSame = 1e-10f;

float Dist2(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
bool Contains(const std::vector<Vector2>& list, Vector2 p) {
    for (const Vector2& c : list)
        if (Dist2(c, p) < kSame) return true;
    return false;
}
// Blocked cells of a footprint by its width: the inner square a building stands on.
std::size_t BlockedCount(int32_t sizeX) {
    // From width 2 up the blocked square has a side of 2 * (width - 1) cells, so width 4 gives 6
    // by 6, or 36. Width 1 blocks all 4 of its cells, and widths outside 1 to 5 block none.
    switch (sizeX) {
        case 1:
        case 2: return 4;
        case 3: return 16;
        case 4: return 36;
        case 5: return 64;
        default: return 0;
    }
}
}  // namespace

void BuildableItem::ReadProps(const engine::PropertyBag& p) {
    PosX = p.GetInt("PosX", PosX);
    PosY = p.GetInt("PosY", PosY);
    SizeX = p.GetInt("SizeX", SizeX);
    SizeY = p.GetInt("SizeY", SizeY);
    type = p.GetInt("type", type);
}

// The building's own manager comes first, then the shared instance. The result can still be null,
// so callers test it.
WaypointManager* BuildableItem::Grid() const {
    if (WaypointManager* g = wpManager.Get()) return g;
    return WaypointManager::instance;
}

void BuildableItem::InitPrimaryAttributes() {
    if (bInitialized) return;
    // Four cells for each unit of area: 3 by 3 gives 36, of which 16 are blocked and 20 stay
    // walkable. The min below keeps the unsigned subtraction from wrapping: 3 by 1 has only 12
    // cells, so its 16 blocked are cut to 12.
    const std::size_t all =
        4u * static_cast<std::size_t>(std::max(SizeX, 0)) * static_cast<std::size_t>(std::max(SizeY, 0));
    const std::size_t blocked = std::min(BlockedCount(SizeX), all);
    GridsOccupied.assign(all, Vector2(0.0f));
    GridsBlocked.assign(blocked, Vector2(0.0f));
    GridUnblocked.assign(all - blocked, Vector2(0.0f));
    GridForWander.assign(static_cast<std::size_t>(std::max(4 * SizeX - 1, 0)), Vector2(0.0f));
    if (engine::Transform* tile = transform()->Find("Tile")) {
        o_Meadow = tile->gameObject();
        if (engine::Transform* shadow = tile->Find("Shadow")) o_Shadow = shadow->gameObject();
    }
    bInitialized = true;
}

void BuildableItem::DestroySelf() {
    UnsetGrid();
    engine::Object::Destroy(gameObject());
}

void BuildableItem::ShowMeadow(bool show) {
    if (engine::GameObject* m = o_Meadow.Get()) m->SetActive(show);
}

void BuildableItem::Place(bool on) {
    WaypointManager* g = Grid();
    if (!g) return;
    g->OccupyGrid(gameObject(), Pos(), GetSize(), on);
    g->BlockGrid(gameObject(), Pos(), GetSize(), on);
}

void BuildableItem::SetGrid(int32_t x, int32_t y) {
    InitPrimaryAttributes();
    if (x == PosX && y == PosY) {
        Place(true);
        return;
    }
    // Must run before PosX and PosY change, because Place releases the cells at the current
    // position.
    if (type >= 0 && !bNotValid) Place(false);
    PosX = x;
    PosY = y;
    Place(true);
    OnPostionChanged();
}

void BuildableItem::UnsetGrid() { Place(false); }

bool BuildableItem::IsGridInsideBuilding(Vector2 pos) const { return Contains(GridsOccupied, pos); }

bool BuildableItem::IsCollideWithOthers(Vector2 grid) const {
    // A valid building may stay where it already is. Without a grid, any other position counts as
    // a collision.
    if (!bNotValid && Dist2(grid, Pos()) < kSame) return false;
    WaypointManager* g = Grid();
    return !g || g->IsCollided(gameObject(), grid, GetSize());
}

Vector2 BuildableItem::FindNearestOccupiedGridTo(Vector2 pos) const {
    WaypointManager* g = Grid();
    auto free = [g](Vector2 c) { return g && !g->IsPositionBlocked(c); };
    if (IsGridInsideBuilding(pos) && free(pos)) return pos;
    // `each` feeds candidate cells to the visitor, which keeps the closest free one; on equal
    // distance the first visited stays. (-1, -1) means that none was free, which is also the
    // outcome without a grid.
    auto nearest = [&](auto&& each) {
        Vector2 best(-1.0f);
        float bestD = std::numeric_limits<float>::max();
        each([&](Vector2 c) {
            if (!free(c)) return;
            const float d = Dist2(c, pos);
            if (d < bestD) bestD = d, best = c;
        });
        return bestD < std::numeric_limits<float>::max() ? best : Vector2(-1.0f);
    };
    Vector2 found = nearest([&](auto&& visit) {
        for (const Vector2& c : GridsOccupied) visit(c);
    });
    if (found.x >= 0.0f) return found;
    // With no free cell of its own, the building offers the cells around it: each occupied cell is
    // tried again with its eight neighbours.
    found = nearest([&](auto&& visit) {
        for (const Vector2& c : GridsOccupied)
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) visit(c + Vector2(static_cast<float>(dx), static_cast<float>(dy)));
    });
    if (found.x < 0.0f) Logger::Log("error : FindNearestOccupiedGridTo failed");
    return found;
}
