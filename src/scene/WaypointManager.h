#pragma once
// The town grid: square cells over the ground (grid x along world x, grid y
// along world z) that buildings occupy and block and walkers plan paths on.
// Occupation and owner look-ups use two cells per logic unit; blocking uses
// RealGridCountOfOneLogicGrid cells per logic unit.
#include "scene/Waypoint.h"

#include "engine/core/OwnedField.h"

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <array>

#include <vector>

class BuildableItem;

class WaypointManager : public engine::Component {
public:
    ~WaypointManager() override;

    // The town grid of the current engine, gone with the engine.
    static constexpr engine::ScopedCurrent<WaypointManager> instance{};
    static constexpr float StartX = -50.0f;
    static constexpr float StartY = -50.0f;
    static inline const float LogicGridWidth = 1.0f;
    static inline const int32_t RealGridCountOfOneLogicGrid = 1;

    int32_t gridX = 50;
    int32_t gridY = 50;
    int32_t maxLogicGridX = 100;
    int32_t maxLogicGridY = 100;
    float gridSize = 1.0f;
    std::vector<Waypoint> gridsList;  // cell (x, y) at y + x * gridY
    bool gridMeshShown = false;
    // The overlay that shows the cells: one quad whose texture repeats once per logic cell.
    struct GridMesh {
        std::array<engine::Vector3, 4> vertices{};
        std::array<engine::Vector2, 4> uv{};
        std::array<int32_t, 6> triangles{};
        bool empty = true;
    };
    engine::Material mat_shape;
    GridMesh gridMesh;

    void Awake() override;
    void ReadProps(const engine::PropertyBag& p) override;

    int32_t GetIndexFromGrid(engine::Vector2 pos) const;
    bool IsPositionBlocked(engine::Vector2 grid) const;
    bool IsPositionOccupied(engine::Vector2 pos) const;
    bool IsGridBlocked(engine::Vector2 pos) const { return IsPositionBlocked(pos * 2.0f); }
    bool IsGridOccupied(engine::Vector2 grid) const { return IsPositionOccupied(grid * 2.0f); }
    bool IsPositionAffected(engine::Vector2 pos) const;
    engine::GameObject* GetPositionOwner(engine::Vector2 pos) const;
    engine::GameObject* GetGridOwner(int32_t x, int32_t y) const;
    void UpdateUnitsOnPosition(engine::Vector2 grid, int32_t n);
    int32_t GetUnitsOnPosition(engine::Vector2 grid) const;
    bool IsAreaSpare(engine::Vector2 pos, engine::Vector2 size) const;
    void OccupyGrid(engine::GameObject* owner, engine::Vector2 pos, engine::Vector2 size, bool occupy);
    void BlockGrid(engine::GameObject* owner, engine::Vector2 pos, engine::Vector2 size, bool block);
    bool IsCollided(engine::GameObject* owner, engine::Vector2 pos, engine::Vector2 size) const;
    bool IsPositionCanNotBeDeploy(engine::Vector2 pos) const;
    void Reset();
    void ShowGridMesh(bool show);
    void ClearShape() { gridMesh = GridMesh{}; }
    void CreateTestPeople() {}

    static engine::Vector2 ConverToLogicPosition(const engine::Vector3& world);
    engine::Vector2 ConvertToPosition(const engine::Vector3& world) const;
    engine::Vector3 Get3DCoordinateOfPosition(engine::Vector2 grid) const;
    static engine::Vector3 Get3DCoordinateOfBuilding(engine::Vector2 pos, engine::Vector2 size);

    int32_t GridX() const { return gridX; }
    int32_t GridY() const { return gridY; }
    int32_t LogicGridX() const { return maxLogicGridX; }
    int32_t LogicGridY() const { return maxLogicGridY; }

private:
    void BuildGridMesh();
    void SortFootprint(BuildableItem& item) const;
    Waypoint* Cell(int32_t x, int32_t y);
    const Waypoint* Cell(int32_t x, int32_t y) const;
};
