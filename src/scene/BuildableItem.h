/*
 * Holds a building's grid position, size and cell lists, with virtual hooks for derived buildings.
 * SetGrid and UnsetGrid both work through the private Place, which uses the current position and
 * size. The lists get their lengths in InitPrimaryAttributes, which SetGrid calls before it places
 * anything.
 */
#pragma once
// A building's footprint on the town grid: the cells it occupies, which of them it
// blocks and which stay walkable, and the nearest of them a walker can reach.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <vector>

class WaypointManager;

class BuildableItem : public engine::Component {
public:
    int32_t PosX = 0;
    int32_t PosY = 0;
    int32_t SizeX = 1;
    int32_t SizeY = 1;
    int32_t index = 0;
    engine::Handle<engine::GameObject> o_Shadow;
    engine::Handle<engine::GameObject> o_Meadow;
    std::vector<engine::Vector2> GridsBlocked;
    std::vector<engine::Vector2> GridsOccupied;
    // Its length is the occupied count less the blocked count.
    std::vector<engine::Vector2> GridUnblocked;
    std::vector<engine::Vector2> GridForWander;
    // A negative type makes SetGrid skip the release of the old cells on a move.
    int32_t type = 0;
    int32_t level = 0;
    // While set, SetGrid does not release the old cells on a move, and IsCollideWithOthers tests
    // even the building's present position.
    bool bNotValid = false;
    engine::Handle<WaypointManager> wpManager;
    // Set at the end of InitPrimaryAttributes, whose later calls return at once; changing SizeX or
    // SizeY after that does not resize the lists.
    bool bInitialized = false;
    bool bSelected = false;
    bool bShow = false;

    void ReadProps(const engine::PropertyBag& p) override;

    virtual int32_t GetUnblockedGridCount() const { return static_cast<int32_t>(GridUnblocked.size()); }
    virtual void InitPrimaryAttributes();
    virtual void DestroySelf();
    virtual void InitPosition(int32_t, int32_t) {}
    // Called by SetGrid after the new cells are placed, and not when the position is unchanged.
    virtual void OnPostionChanged() {}
    virtual engine::Vector2 FindNearestOccupiedGridTo(engine::Vector2 pos) const;

    int32_t GetOccupiedGridCount() const { return static_cast<int32_t>(GridsOccupied.size()); }
    int32_t GetBlockedGridCount() const { return static_cast<int32_t>(GridsBlocked.size()); }
    int32_t GetGridsForWanderCount() const { return static_cast<int32_t>(GridForWander.size()); }
    void ShowMeadow(bool show);
    engine::Vector2 GetSize() const { return engine::Vector2(static_cast<float>(SizeX), static_cast<float>(SizeY)); }
    bool CanBlock() const { return true; }
    void SetGrid(int32_t x, int32_t y);
    void UnsetGrid();
    bool IsGridInsideBuilding(engine::Vector2 pos) const;
    bool IsCollideWithOthers(engine::Vector2 grid) const;

    // What the grid writes while it occupies and blocks for this building.
    std::size_t occupiedWritten = 0;

private:
    WaypointManager* Grid() const;
    engine::Vector2 Pos() const { return engine::Vector2(static_cast<float>(PosX), static_cast<float>(PosY)); }
    void Place(bool on);
};
