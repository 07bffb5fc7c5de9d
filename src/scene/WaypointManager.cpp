/*
 * Keeps the town grid as one flat array of cells and answers what is occupied, blocked, owned or
 * close to a building. Buildings give position and size in logic cells, which are scaled to the
 * finer real cells; the IsPosition and unit calls take real cells directly. Some methods scale by
 * a literal 2 and others by `RealGridCountOfOneLogicGrid`, so the two agree only while that
 * constant is 2. Awake sizes the array and has to run before the other calls. OccupyGrid should
 * come before BlockGrid, which sorts the cells that OccupyGrid recorded on the building.
 */
#include "scene/WaypointManager.h"

#include "app/Logger.h"
#include "scene/BuildableItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include "engine/ui/PropertyBag.h"

#include <cmath>
#include <glm/geometric.hpp>

using engine::Vector2;
using engine::Vector3;

WaypointManager::~WaypointManager() {
    // Only the registered manager clears the pointer, so destroying a second one leaves the first
    // in place.
    if (instance == this) instance = nullptr;
}

void WaypointManager::ReadProps(const engine::PropertyBag& p) {
    maxLogicGridX = p.GetInt("maxLogicGridX", maxLogicGridX);
    maxLogicGridY = p.GetInt("maxLogicGridY", maxLogicGridY);
}

void WaypointManager::Awake() {
    if (!instance) instance = this;
    const int32_t r = RealGridCountOfOneLogicGrid;
    gridX = maxLogicGridX * r;
    gridY = maxLogicGridY * r;
    gridSize = LogicGridWidth / static_cast<float>(r);
    gridsList.assign(static_cast<std::size_t>(gridX) * static_cast<std::size_t>(gridY), Waypoint{});
    for (int32_t x = 0; x < gridX; ++x)
        for (int32_t y = 0; y < gridY; ++y)
            Cell(x, y)->coordinate = Vector2(static_cast<float>(x), static_cast<float>(y));
    BuildGridMesh();
    // Registered ahead of Invoke, which refers to the operation by name.
    ExposeOperation("CreateTestPeople", [this](const engine::Variant&) { CreateTestPeople(); });
    Invoke("CreateTestPeople", 1.0f);
}

void WaypointManager::BuildGridMesh() {
    // The mesh is a square with side 2 * w, centred in z on the middle of the grid. With
    // `gridSize` 1, `StartY` 0 and 20 by 10 logic cells, w is 20 and h is 10, so z runs from -10
    // to 30 around the centre 10.
    const float w = gridSize * static_cast<float>(maxLogicGridX), h = gridSize * static_cast<float>(maxLogicGridY);
    const float minX = StartX, maxX = StartX + 2.0f * w, minZ = StartY + h - w, maxZ = StartY + h + w;
    const float n = static_cast<float>(maxLogicGridX);
    gridMesh.vertices = {Vector3(maxX, 0.05f, maxZ), Vector3(minX, 0.05f, maxZ), Vector3(maxX, 0.05f, minZ),
                         Vector3(minX, 0.05f, minZ)};
    // The coordinates run to n, not 1, so a repeating texture shows once per logic cell along each
    // side.
    gridMesh.uv = {Vector2(0.0f, 0.0f), Vector2(n, 0.0f), Vector2(0.0f, n), Vector2(n, n)};
    gridMesh.triangles = {0, 3, 1, 0, 2, 3};
    gridMesh.empty = false;
    mat_shape.SetTextureOffset("_MainTex", Vector2(0.0f));
    mat_shape.colors["_Color"] = engine::Color(1.0f, 1.0f, 1.0f, 0.5f);
    auto* r = gameObject()->GetComponent<engine::MeshRenderer>();
    if (!r) r = gameObject()->AddComponent<engine::MeshRenderer>();
    r->material = mat_shape;
    // Hidden until ShowGridMesh asks for it.
    r->SetEnabled(false);
}

void WaypointManager::ShowGridMesh(bool show) {
    gridMeshShown = show;
    if (auto* r = gameObject()->GetComponent<engine::MeshRenderer>()) r->SetEnabled(show);
}

Waypoint* WaypointManager::Cell(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= gridX || y >= gridY) return nullptr;
    // Cells lie column after column, y running fastest: with `gridY` 30, cell (2, 5) is at 5 + 2 *
    // 30 = 65. GetIndexFromGrid uses the same layout, and the two must change together.
    const std::size_t i = static_cast<std::size_t>(y) + static_cast<std::size_t>(x) * static_cast<std::size_t>(gridY);
    return i < gridsList.size() ? &gridsList[i] : nullptr;
}

const Waypoint* WaypointManager::Cell(int32_t x, int32_t y) const {
    return const_cast<WaypointManager*>(this)->Cell(x, y);
}

int32_t WaypointManager::GetIndexFromGrid(Vector2 pos) const {
    if (pos.x < 0.0f || pos.y < 0.0f || pos.x > static_cast<float>(gridX - 1) || pos.y > static_cast<float>(gridY - 1))
        return -1;
    return static_cast<int32_t>(pos.y + pos.x * static_cast<float>(gridY));
}

namespace {
int32_t Trunc(float v) { return static_cast<int32_t>(v); }
}  // namespace

// A place outside the grid counts as blocked, and likewise as occupied in IsPositionOccupied, so
// callers need no range check of their own. It is never affected, has no owner and holds no units.
bool WaypointManager::IsPositionBlocked(Vector2 grid) const {
    const int32_t i = GetIndexFromGrid(grid);
    return i < 0 || gridsList[static_cast<std::size_t>(i)].bBlocked;
}

bool WaypointManager::IsPositionOccupied(Vector2 pos) const {
    const int32_t i = GetIndexFromGrid(pos);
    return i < 0 || gridsList[static_cast<std::size_t>(i)].bOccupied;
}

bool WaypointManager::IsPositionAffected(Vector2 pos) const {
    const int32_t i = GetIndexFromGrid(pos);
    return i >= 0 && gridsList[static_cast<std::size_t>(i)].nAffacted > 0;
}

engine::GameObject* WaypointManager::GetPositionOwner(Vector2 pos) const {
    const int32_t i = GetIndexFromGrid(pos);
    return i < 0 ? nullptr : gridsList[static_cast<std::size_t>(i)].Owner;
}

engine::GameObject* WaypointManager::GetGridOwner(int32_t x, int32_t y) const {
    // Takes a logic cell and asks the real cell at its lower corner, so (3, 4) reads (6, 8).
    return GetPositionOwner(Vector2(static_cast<float>(2 * x), static_cast<float>(2 * y)));
}

void WaypointManager::UpdateUnitsOnPosition(Vector2 grid, int32_t n) {
    const int32_t i = GetIndexFromGrid(grid);
    if (i >= 0) gridsList[static_cast<std::size_t>(i)].UnitsInPoint += n;
}

int32_t WaypointManager::GetUnitsOnPosition(Vector2 grid) const {
    const int32_t i = GetIndexFromGrid(grid);
    return i < 0 ? 0 : gridsList[static_cast<std::size_t>(i)].UnitsInPoint;
}

bool WaypointManager::IsAreaSpare(Vector2 pos, Vector2 size) const {
    // Half logic cells survive the scaling, smaller parts are cut off: a size of 1.5 covers 3 real
    // cells, and so does 1.7.
    const int32_t x0 = Trunc(2.0f * pos.x), y0 = Trunc(2.0f * pos.y), w = Trunc(2.0f * size.x),
                  h = Trunc(2.0f * size.y);
    if (x0 + w > gridX || y0 + h > gridY) return false;
    for (int32_t i = 0; i < w; ++i)
        for (int32_t j = 0; j < h; ++j)
            if (const Waypoint* c = Cell(x0 + i, y0 + j); c && c->bOccupied) return false;
    return true;
}

// Marks or releases a building's cells and keeps the count of occupied cells around each one. The
// counts are summed, not recomputed, so each occupation needs one release with the same position
// and size; occupying twice would raise them twice while `bOccupied` looks the same.
void WaypointManager::OccupyGrid(engine::GameObject* owner, Vector2 pos, Vector2 size, bool occupy) {
    if (!owner) {
        Logger::Log("Error, try to occupy grid, but the owner is null!");
        return;
    }
    if (pos.x < 0.0f || pos.y < 0.0f || (size.x == 0.0f && size.y == 0.0f)) return;
    const int32_t x0 = Trunc(2.0f * pos.x), y0 = Trunc(2.0f * pos.y), w = Trunc(2.0f * size.x),
                  h = Trunc(2.0f * size.y);
    BuildableItem* item = occupy ? owner->GetComponent<BuildableItem>() : nullptr;
    std::size_t written = 0;
    for (int32_t i = 0; i < w; ++i) {
        for (int32_t j = 0; j < h; ++j) {
            Waypoint* c = Cell(x0 + i, y0 + j);
            if (!c) continue;
            c->bOccupied = occupy;
            c->Owner = occupy ? owner : nullptr;
            // The list's size is set elsewhere and is not grown here; cells beyond it are marked
            // on the grid but not recorded on the building.
            if (item && written < item->GridsOccupied.size())
                item->GridsOccupied[written++] = Vector2(static_cast<float>(x0 + i), static_cast<float>(y0 + j));
            // Each cell adds 1 to the 5 by 5 block around it, so after a 1 by 1 logic building,
            // which is 2 by 2 real cells, each of its own cells has gained 4.
            for (int32_t a = -2; a <= 2; ++a)
                for (int32_t b = -2; b <= 2; ++b)
                    if (Waypoint* n = Cell(x0 + i + a, y0 + j + b)) n->nAffacted += occupy ? 1 : -1;
        }
    }
}

void WaypointManager::BlockGrid(engine::GameObject* owner, Vector2 pos, Vector2 size, bool block) {
    if (!owner) {
        Logger::Log("Error, try to block grid, but the owner is null!");
        return;
    }
    const int32_t r = RealGridCountOfOneLogicGrid;
    const int32_t x0 = Trunc(pos.x * static_cast<float>(r)), y0 = Trunc(pos.y * static_cast<float>(r));
    const int32_t w = Trunc(size.x * static_cast<float>(r)), h = Trunc(size.y * static_cast<float>(r));
    for (int32_t i = 0; i < w; ++i)
        for (int32_t j = 0; j < h; ++j)
            if (Waypoint* c = Cell(x0 + i, y0 + j)) c->bBlocked = block;
    // The cells must carry their new flags first, since SortFootprint asks IsPositionBlocked for
    // each. Unblocking leaves the building's lists as they were.
    if (block)
        if (BuildableItem* item = owner->GetComponent<BuildableItem>()) SortFootprint(*item);
}

// The building's occupied cells split into blocked and walkable ones, and the wander
// cells along two edges from the walkable corner.
void WaypointManager::SortFootprint(BuildableItem& item) const {
    std::size_t nb = 0, nu = 0;
    Vector2 corner(1000.0f);
    for (const Vector2& c : item.GridsOccupied) {
        const bool blocked = IsPositionBlocked(c);
        auto& list = blocked ? item.GridsBlocked : item.GridUnblocked;
        std::size_t& n = blocked ? nb : nu;
        // The lists have a fixed size as well; at the first cell that does not fit, sorting stops
        // and those already placed stay.
        if (n >= list.size()) {
            Logger::Log("Error, exceed bound " + std::to_string(n) + "/" + std::to_string(list.size()) + " of " +
                        item.gameObject()->name());
            break;
        }
        list[n++] = c;
        if (!blocked && (c.x < corner.x || c.y < corner.y)) corner = c;
    }
    for (std::size_t k = 0; k < item.GridForWander.size(); ++k) {
        // Odd entries go along x and even ones along y, one step further for each pair: from
        // corner (4, 6) come (4, 6), (5, 6), (4, 7), (6, 6), (4, 8).
        const float step = static_cast<float>((k + 1) / 2);
        item.GridForWander[k] = k == 0 ? corner : (k % 2 ? corner + Vector2(step, 0.0f) : corner + Vector2(0.0f, step));
    }
}

bool WaypointManager::IsCollided(engine::GameObject* owner, Vector2 pos, Vector2 size) const {
    const int32_t x0 = Trunc(2.0f * pos.x), y0 = Trunc(2.0f * pos.y);
    if (!Cell(x0, y0)) {
        Logger::Log("Error IsCollided, grid is out of range: " + std::to_string(x0) + "," + std::to_string(y0));
        // The failed checks answer as a collision, so a caller does not place a building on them.
        return true;
    }
    if (!owner) {
        Logger::Log("Error IsCollided, game object is null");
        return true;
    }
    for (int32_t i = 0; i < Trunc(2.0f * size.x); ++i)
        for (int32_t j = 0; j < Trunc(2.0f * size.y); ++j)
            if (const Waypoint* c = Cell(x0 + i, y0 + j); c && c->bOccupied && c->Owner != owner) return true;
    return false;
}

bool WaypointManager::IsPositionCanNotBeDeploy(Vector2 pos) const {
    // Compares by distance instead of index, so a position up to 0.1 off a cell's coordinate still
    // matches. One outside the grid matches no cell and returns false.
    for (const Waypoint& c : gridsList)
        if (!c.bCanDeploy && glm::length(c.coordinate - pos) <= 0.1f) return true;
    return false;
}

void WaypointManager::Reset() {
    for (Waypoint& c : gridsList) {
        c.bOccupied = c.bBlocked = false;
        c.bCanDeploy = true;
        c.UnitsInPoint = 0;
        c.Owner = nullptr;
        c.nNearBuilding = 0;
    }
}

Vector2 WaypointManager::ConverToLogicPosition(const Vector3& world) {
    // Rounding down, not towards zero, keeps a point just before `StartX` in cell -1 instead of
    // letting it fall into cell 0.
    return Vector2(std::floor((world.x - StartX) / LogicGridWidth), std::floor((world.z - StartY) / LogicGridWidth));
}

Vector2 WaypointManager::ConvertToPosition(const Vector3& world) const {
    const float x = std::floor((world.x - StartX) / gridSize), y = std::floor((world.z - StartY) / gridSize);
    // Capped at the far edges only; a point before the start stays negative, and GetIndexFromGrid
    // turns that into -1.
    return Vector2(std::min(x, static_cast<float>(gridX - 1)), std::min(y, static_cast<float>(gridY - 1)));
}

Vector3 WaypointManager::Get3DCoordinateOfPosition(Vector2 grid) const {
    // The half cell leads to the centre, so ConvertToPosition maps the result back to the same
    // cell.
    return Vector3(StartX + (grid.x + 0.5f) * gridSize, 0.0f, StartY + (grid.y + 0.5f) * gridSize);
}

Vector3 WaypointManager::Get3DCoordinateOfBuilding(Vector2 pos, Vector2 size) {
    // Position and size are in logic cells, and the result is the middle of the footprint:
    // position 3 with size 2 lies 4 logic widths from `StartX`.
    return Vector3(StartX + (pos.x + size.x / 2.0f) * LogicGridWidth, 0.0f,
                   StartY + (pos.y + size.y / 2.0f) * LogicGridWidth);
}
