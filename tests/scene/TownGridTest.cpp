/*
 * Checks the town's grid and what stands and walks on it: conversion between world and cells, the
 * marks footprints leave, path search, the shortening of plans, and whole walks. Two scales run
 * through the numbers: a building's position and size count in logic cells, two grid cells a side,
 * while blocking and walking count in grid cells. The manager registers itself as a static
 * instance, and no test hands it to the placeholder, walkers or buildings, so the grid is made
 * before them, save in the test that checks waiting for it. Walk tests step the engine; plan tests
 * call the search and the shortcut methods directly.
 */
#include "support/EngineFrameTest.h"

#include "scene/BuildableItem.h"
#include "scene/Direction3.h"
#include "scene/GridPlaceHolder.h"
#include "scene/GroundMotorInTown.h"
#include "scene/WaypointManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

class TownGridTest : public EngineFrameTest {
protected:
    void TearDown() override {
        EngineFrameTest::TearDown();
        // The instance is static, so left set it would point at this test's manager in the next
        // one, and the placeholder test needs to start with no grid.
        WaypointManager::instance = nullptr;
    }
    WaypointManager* Grid() { return engine::GameObject::Create("wayPointMgr")->AddComponent<WaypointManager>(); }
};

TEST_F(TownGridTest, TownGridCellsAndTheWorld) {
    WaypointManager* g = Grid();
    EXPECT_EQ(WaypointManager::instance, g);
    EXPECT_EQ(g->GridX(), 100);
    EXPECT_EQ(g->gridsList.size(), 10000u);
    // A cell is one unit wide and the grid starts at -50 on both axes: x 0.5 gives 50.5, cell 50,
    // and z -49.2 gives 0.8, cell 0. The way back lands on the cell's centre, 0 - 50 + 0.5 =
    // -49.5.
    EXPECT_EQ(g->ConvertToPosition(engine::Vector3(0.5f, 0.0f, -49.2f)), engine::Vector2(50.0f, 0.0f));
    EXPECT_EQ(g->ConvertToPosition(engine::Vector3(80.0f, 0.0f, 0.0f)).x, 99.0f) << "capped at the grid's edge";
    EXPECT_EQ(g->Get3DCoordinateOfPosition({50.0f, 0.0f}), engine::Vector3(0.5f, 0.0f, -49.5f));
    // The overlay quad, hidden until asked for, its texture repeated once per logic cell.
    auto* overlay = g->gameObject()->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->enabled());
    EXPECT_EQ(g->gridMesh.vertices[0], engine::Vector3(150.0f, 0.05f, 150.0f));
    EXPECT_EQ(g->gridMesh.vertices[3], engine::Vector3(-50.0f, 0.05f, -50.0f));
    EXPECT_EQ(g->gridMesh.uv[3], engine::Vector2(100.0f, 100.0f));
    EXPECT_FLOAT_EQ(overlay->material.colors.at("_Color").a, 0.5f);
    g->ShowGridMesh(true);
    EXPECT_TRUE(overlay->enabled());
    struct Case {
        engine::Vector2 cell;
        int32_t index;
        bool blocked;  // cells outside count as blocked and occupied
    } cases[] = {
        {{0, 0}, 0, false}, {{1, 2}, 102, false}, {{99, 99}, 9999, false}, {{100, 0}, -1, true}, {{-1, 5}, -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.y);
        // The index is x * 100 + y, so {1, 2} gives 102; a cell outside gives -1.
        EXPECT_EQ(g->GetIndexFromGrid(c.cell), c.index);
        EXPECT_EQ(g->IsPositionBlocked(c.cell), c.blocked);
        EXPECT_EQ(g->IsPositionOccupied(c.cell), c.blocked);
        g->UpdateUnitsOnPosition(c.cell, 2);
        EXPECT_EQ(g->GetUnitsOnPosition(c.cell), c.blocked ? 0 : 2);
    }
}

TEST_F(TownGridTest, TownGridOccupyingMarksTheCellsAndTheirSurroundings) {
    WaypointManager* g = Grid();
    auto* building = engine::GameObject::Create("hangar");
    // Logic cell 10 of size 1 covers grid cells 20 and 21 on either axis, and the affected margin
    // reaches two cells further, 18 to 23. The loops start at 17 and end at 24 to catch marks that
    // spill over.
    g->OccupyGrid(building, {10.0f, 10.0f}, {1.0f, 1.0f}, true);
    for (int x = 17; x <= 24; ++x) {
        for (int y = 17; y <= 24; ++y) {
            const engine::Vector2 c(static_cast<float>(x), static_cast<float>(y));
            const bool inside = x >= 20 && x <= 21 && y >= 20 && y <= 21;
            const bool near = x >= 18 && x <= 23 && y >= 18 && y <= 23;
            EXPECT_EQ(g->IsPositionOccupied(c), inside) << x << "," << y;
            EXPECT_EQ(g->IsPositionAffected(c), near) << x << "," << y;
            EXPECT_EQ(g->GetPositionOwner(c), inside ? building : nullptr);
        }
    }
    EXPECT_TRUE(g->IsCollided(engine::GameObject::Create("shed"), {10.0f, 10.0f}, {1.0f, 1.0f}));
    EXPECT_FALSE(g->IsCollided(building, {10.0f, 10.0f}, {1.0f, 1.0f})) << "its own cells";
    // Half a logic step is one grid cell: 9.5 covers cells 19 and 20, and so meets the building's
    // corner at 20.
    EXPECT_FALSE(g->IsAreaSpare({9.5f, 9.5f}, {1.0f, 1.0f}));
    g->OccupyGrid(building, {10.0f, 10.0f}, {1.0f, 1.0f}, false);
    EXPECT_FALSE(g->IsPositionAffected({18.0f, 18.0f}));
    EXPECT_TRUE(g->IsAreaSpare({9.5f, 9.5f}, {1.0f, 1.0f}));
    // Refused: no owner, a negative position, no size.
    g->OccupyGrid(nullptr, {1.0f, 1.0f}, {1.0f, 1.0f}, true);
    g->OccupyGrid(building, {-1.0f, 1.0f}, {1.0f, 1.0f}, true);
    g->OccupyGrid(building, {1.0f, 1.0f}, {0.0f, 0.0f}, true);
    for (const auto& c : g->gridsList) ASSERT_FALSE(c.bOccupied);
}

TEST_F(TownGridTest, TownGridPlaceHolderBlocksItsCellsOnceAGridExists) {
    auto* go = engine::GameObject::Create("stand");
    go->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    auto* holder = go->AddComponent<GridPlaceHolder>();
    holder->size = engine::Vector2(2.0f, 2.0f);
    eng->Step();
    EXPECT_FALSE(holder->bInitialized) << "no grid yet";
    WaypointManager* g = Grid();
    eng->Step();
    EXPECT_TRUE(holder->bInitialized);
    // The origin lies in cell 50, and half of the size 2 is taken off to centre the holder, giving
    // 49. It blocks 49 and 50 on both axes, four cells, so 51 stays free.
    EXPECT_EQ(holder->LogicPos(), engine::Vector2(49.0f, 49.0f));
    int blocked = 0;
    for (const auto& c : g->gridsList) blocked += c.bBlocked ? 1 : 0;
    EXPECT_EQ(blocked, 4);
    EXPECT_TRUE(g->IsPositionBlocked({50.0f, 50.0f}));
    EXPECT_FALSE(g->IsPositionBlocked({51.0f, 50.0f}));
}

// A footprint set on the grid, and the walkers that plan and walk on it.
class TownGridWalkerTest : public TownGridTest {
protected:
    void SetUp() override {
        TownGridTest::SetUp();
        grid = Grid();
        wall = engine::GameObject::Create("wall");
    }
    using V2 = engine::Vector2;
    // Unlike OccupyGrid, this takes grid cells as they are, with no doubling.
    void Block(V2 cell) { grid->BlockGrid(wall, cell, V2(1.0f), true); }
    GroundMotorInTown* Walker(V2 cell) {
        auto* go = engine::GameObject::Create("walker");
        go->transform()->SetPosition(grid->Get3DCoordinateOfPosition(cell));
        auto* w = go->AddComponent<GroundMotorInTown>();
        eng->Step();  // start: the walker finds the grid
        return w;
    }
    // The plan of one search from the walker's cell, with the signs the walker tries first.
    std::vector<V2> Search(GroundMotorInTown* w, V2 dest, bool* ok = nullptr) {
        w->SetMoveTarget(dest);
        std::vector<V2> list;
        // A gap of zero counts as the positive direction, so a destination straight along x gives
        // true for y.
        const V2 d = dest - w->ConvertToGrid(w->transform()->position());
        const bool done = w->CalPath(list, d.x >= 0.0f, d.y >= 0.0f);
        if (ok) *ok = done;
        return list;
    }
    WaypointManager* grid = nullptr;
    engine::GameObject* wall = nullptr;
};

TEST_F(TownGridWalkerTest, TownGridWalkerAxesCloseTheSmallerGapFirst) {
    auto* w = Walker({10.0f, 10.0f});
    // The axis with the smaller gap that isn't zero comes first: {2, 5} starts along x, {5, 2}
    // along y. The two flags settle the sign where a gap is zero, as {0, 4} with px false gives
    // {-1, 0}; elsewhere the gap's own sign wins, so {5, 5} to {2, 1} goes negative with both
    // flags true.
    struct Case {
        V2 from, dest;
        bool px, py;
        V2 main, second;
    } cases[] = {
        {{0, 0}, {3, 0}, true, true, {1, 0}, {0, 1}},   {{0, 0}, {2, 5}, true, true, {1, 0}, {0, 1}},
        {{0, 0}, {0, 4}, false, true, {0, 1}, {-1, 0}}, {{0, 0}, {5, 2}, true, true, {0, 1}, {1, 0}},
        {{5, 5}, {2, 1}, true, true, {-1, 0}, {0, -1}}, {{0, 0}, {0, 0}, false, false, {-1, 0}, {0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " to " << c.dest.x << "," << c.dest.y);
        w->DestGrid = c.dest;
        EXPECT_EQ(w->GetMoveAxis(true, c.from, c.px, c.py), c.main);
        EXPECT_EQ(w->GetMoveAxis(false, c.from, c.px, c.py), c.second);
    }
}

TEST_F(TownGridWalkerTest, TownGridWalkerSearchWalksOneAxisThenTheOther) {
    auto* w = Walker({10.0f, 10.0f});
    EXPECT_EQ(Search(w, {13.0f, 10.0f}), (std::vector<V2>{{10, 10}, {11, 10}, {12, 10}, {13, 10}}));
    EXPECT_EQ(Search(w, {12.0f, 15.0f}),
              (std::vector<V2>{{10, 10}, {11, 10}, {12, 10}, {12, 11}, {12, 12}, {12, 13}, {12, 14}, {12, 15}}));
    // Walled in on every side, the destination cannot be reached: the search gives up within
    // its length limit.
    for (int x = 18; x <= 22; ++x)
        for (int y = 8; y <= 12; ++y)
            if (x == 18 || x == 22 || y == 8 || y == 12) Block({static_cast<float>(x), static_cast<float>(y)});
    w->SetMaxTimeOfPathCountAndDistance(PathNodesMaxTimes::PNMT_Low);
    bool ok = true;
    const auto list = Search(w, {20.0f, 10.0f}, &ok);
    EXPECT_FALSE(ok);
    EXPECT_LE(list.size(), 21u) << "10 cells away, twice as many nodes at most";
}

TEST_F(TownGridWalkerTest, TownGridWalkerPlanNodesAndPasses) {
    std::vector<V2> list{{0, 0}, {1, 0}};
    EXPECT_FALSE(MotorInTown::AddPathNode(list, {0, 0})) << "straight back to the node before the last";
    EXPECT_TRUE(MotorInTown::AddPathNode(list, {1, 1}));
    EXPECT_EQ(list.size(), 3u);

    auto* w = Walker({0.0f, 0.0f});
    w->path = {{1, 1}, {2, 1}, {3, 1}, {2, 1}, {5, 5}};
    // The plan visits {2, 1} twice. The loop between the two visits goes, and so does the node in
    // front of it.
    w->RemoveDuplicatedPathNode();
    EXPECT_EQ(w->path, (std::vector<V2>{{2, 1}, {5, 5}}));

    const std::vector<V2> around{{10, 10}, {11, 10}, {12, 10}, {12, 11}, {12, 12}};
    w->path = around;
    // The ends of the corner lie two cells apart on both axes, so {11, 11} can replace the three
    // nodes between them. The plan as it was before stays in path1.
    w->DiagonalShortcuts();
    EXPECT_EQ(w->path, (std::vector<V2>{{10, 10}, {11, 11}, {12, 12}})) << "the diagonal is walked cell by cell";
    EXPECT_EQ(w->path1, around);
    Block({11.0f, 11.0f});
    w->path = around;
    // From {10, 10} the diagonal is now closed, but {11, 10} and {12, 11} touch at a corner, so
    // {12, 10} alone is dropped.
    w->DiagonalShortcuts();
    EXPECT_EQ(w->path, (std::vector<V2>{{10, 10}, {11, 10}, {12, 11}, {12, 12}}))
        << "no shortcut through the blocked cell; the next node's neighbour is one";
    // The first range is walked cell by cell again; a later one, after removed nodes, stays a jump.
    w->path = {{10, 10}, {10, 11}, {10, 12}, {11, 12}, {11, 11}, {11, 10}, {12, 10}, {13, 10}, {14, 10}};
    // {12, 10} is the one node to go, which leaves {11, 10} and {13, 10} two cells apart:
    // neighbours in a plan need not be neighbours on the grid.
    w->StraightShortcuts();
    EXPECT_EQ(w->path,
              (std::vector<V2>{{10, 10}, {10, 11}, {10, 12}, {11, 12}, {11, 11}, {11, 10}, {13, 10}, {14, 10}}));
}

TEST_F(TownGridWalkerTest, TownGridWalkerStepsAlongTheLargerGapOrTheDiagonal) {
    auto* w = Walker({10.0f, 10.0f});
    struct Case {
        V2 d;
        engine::Vector3 dir;
    } cases[] = {
        {{3, 1}, Direction3::Up},
        {{-3, 1}, Direction3::Down},
        {{1, 3}, Direction3::Left},
        {{1, -3}, Direction3::Right},
        {{2, -2}, {0.70710677f, 0.0f, -0.70710677f}},
        {{0, 0}, {0.70710677f, 0.0f, 0.70710677f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d.x << "," << c.d.y);
        const engine::Vector3 before = w->transform()->position();
        w->ContinueMove(c.d);
        EXPECT_NEAR(w->moveDir.x, c.dir.x, 1e-5f);
        EXPECT_NEAR(w->moveDir.z, c.dir.z, 1e-5f);
        const engine::Vector3 moved = w->transform()->position() - before;
        // On a diagonal both axes get 0.7071 of the step, 0.0141 of 0.02, so the walker isn't
        // faster than on a straight line.
        EXPECT_NEAR(moved.x, c.dir.x * 0.02f, 1e-5f) << "movingSpeed times one fixed step";
        EXPECT_FLOAT_EQ(moved.y, 0.0f);
    }
}

TEST_F(TownGridWalkerTest, TownGridWalkersKeepToTheGridAroundAWall) {
    for (int y = 7; y <= 13; ++y) Block({15.0f, static_cast<float>(y)});
    auto* w = Walker({12.0f, 10.0f});
    w->movingSpeed = 4.0f;
    w->SetMoveTarget(V2(18.0f, 10.0f));
    // Each cell it enters is free and joined to the one before by a free straight or
    // diagonal line of cells.
    int frames = 0;
    V2 at(12.0f, 10.0f);
    while (!w->HasArrived() && frames < 3000) {
        eng->Step();
        ++frames;
        if (w->CurGrid == at) continue;
        const V2 d = w->CurGrid - at;
        // After a shortcut the walker's cell can change by several at once. The loop below also
        // needs this to hold: on any other line, steps of one would pass CurGrid and not end.
        ASSERT_TRUE(d.x == 0.0f || d.y == 0.0f || std::fabs(d.x) == std::fabs(d.y)) << "at frame " << frames;
        const V2 step(d.x > 0 ? 1.0f : (d.x < 0 ? -1.0f : 0.0f), d.y > 0 ? 1.0f : (d.y < 0 ? -1.0f : 0.0f));
        // The end mark is one step past CurGrid, so that the cell entered is checked as well.
        for (V2 c = at + step; c != w->CurGrid + step; c += step)
            ASSERT_FALSE(grid->IsPositionBlocked(c)) << "through " << c.x << "," << c.y << " at frame " << frames;
        at = w->CurGrid;
    }
    EXPECT_TRUE(w->HasArrived());
    EXPECT_EQ(w->ConvertToGrid(w->transform()->position()), V2(18.0f, 10.0f));
    EXPECT_EQ(w->CurGrid, V2(18.0f, 10.0f));
    EXPECT_FALSE(w->o_Target) << "the target is cleared on arrival";
    EXPECT_EQ(grid->GetUnitsOnPosition({18.0f, 10.0f}), 1) << "the walker is counted where it stands";
}

TEST_F(TownGridWalkerTest, TownGridFootprintOccupiesBlocksAndOffersItsNearestFreeCell) {
    auto* go = engine::GameObject::Create("hangar");
    auto* b = go->AddComponent<BuildableItem>();
    b->SizeX = b->SizeY = 2;
    b->type = -1;  // placed for the first time: nothing to free
    b->SetGrid(10, 10);
    // Size 2 in logic cells is four grid cells a side, 20 to 23, so 16 in total.
    ASSERT_EQ(b->GetOccupiedGridCount(), 16);
    EXPECT_EQ(b->GridsOccupied.front(), V2(20.0f, 20.0f));
    EXPECT_EQ(b->GridsOccupied.back(), V2(23.0f, 23.0f));
    EXPECT_EQ(b->GetBlockedGridCount(), 4);
    EXPECT_EQ(b->GetUnblockedGridCount(), 12);
    EXPECT_EQ(b->GetGridsForWanderCount(), 7);
    // Blocks the edge column facing {30, 22}, so the search for the nearest cell has to pass over
    // 23 and settle on 22.
    for (int y = 20; y <= 23; ++y) Block({23.0f, static_cast<float>(y)});
    EXPECT_TRUE(b->IsGridInsideBuilding({23.0f, 20.0f}));
    EXPECT_FALSE(b->IsGridInsideBuilding({24.0f, 20.0f}));
    EXPECT_FALSE(b->IsCollideWithOthers({10.0f, 10.0f})) << "its own place";
    struct Case {
        V2 from, nearest;
    } cases[] = {{{22.0f, 22.0f}, {22.0f, 22.0f}},
                 {{23.0f, 22.0f}, {22.0f, 22.0f}},
                 {{30.0f, 22.0f}, {22.0f, 22.0f}},
                 {{10.0f, 10.0f}, {20.0f, 20.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y);
        EXPECT_EQ(b->FindNearestOccupiedGridTo(c.from), c.nearest);
    }
    // Every cell blocked: the nearest free neighbour; walled in as well: none.
    for (int x = 20; x <= 22; ++x)
        for (int y = 20; y <= 23; ++y) Block({static_cast<float>(x), static_cast<float>(y)});
    // Column 23 was blocked before, so with 20 to 22 the whole footprint is closed and the ring
    // around it, 19 to 24, is searched. Once that is closed too, {-1, -1} stands for no cell.
    EXPECT_EQ(b->FindNearestOccupiedGridTo({30.0f, 22.0f}), V2(24.0f, 22.0f));
    for (int x = 19; x <= 24; ++x)
        for (int y = 19; y <= 24; ++y) Block({static_cast<float>(x), static_cast<float>(y)});
    EXPECT_EQ(b->FindNearestOccupiedGridTo({30.0f, 22.0f}), V2(-1.0f, -1.0f));
    b->UnsetGrid();
    EXPECT_FALSE(grid->IsPositionOccupied({20.0f, 20.0f}));
}

TEST_F(TownGridWalkerTest, TownGridWalkerEndsOnItsTargetsExactPlace) {
    auto* w = Walker({12.0f, 10.0f});
    w->movingSpeed = 4.0f;
    // This form needs a target object and refuses null, while the one with a cell alone doesn't.
    EXPECT_FALSE(w->SetMoveTarget(V2(15.0f, 10.0f), nullptr));
    auto* stand = engine::GameObject::Create("stand");
    // The offsets stay below half a cell, so the stand is still in {15, 10} but 0.36 away from its
    // centre. A walker that stopped at the centre would miss the tolerance below.
    const engine::Vector3 spot = grid->Get3DCoordinateOfPosition({15.0f, 10.0f}) + engine::Vector3(0.3f, 0.0f, -0.2f);
    stand->transform()->SetPosition(spot);
    stand->AddComponent<BuildableItem>();
    ASSERT_TRUE(w->SetMoveTarget(V2(15.0f, 10.0f), stand));
    for (int i = 0; i < 600 && !w->HasArrived(); ++i) eng->Step();
    ASSERT_TRUE(w->HasArrived());
    EXPECT_FALSE(w->bMovingDeltaBetweenLastGridAndRealDest);
    EXPECT_LT(glm::length(w->transform()->position() - spot), 1e-4f) << "the last tween lands on the target";
}
