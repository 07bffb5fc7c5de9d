#include "scene/GridPlaceHolder.h"
#include "scene/WaypointManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSource.h"
#include "engine/core/VirtualTimeSource.h"

#include <gtest/gtest.h>

#include <memory>

class TownGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        source = std::make_shared<engine::VirtualTimeSource>(engine::DateTime(2024, 1, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc));
        eng = std::make_unique<engine::Engine>(source);
    }
    void TearDown() override {
        eng.reset();
        engine::TimeSource::SetCurrent(nullptr);
        engine::Time::Reset();
        WaypointManager::instance = nullptr;
    }
    WaypointManager* Grid() { return engine::GameObject::Create("wayPointMgr")->AddComponent<WaypointManager>(); }
    std::shared_ptr<engine::VirtualTimeSource> source;
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(TownGridTest, TownGridCellsAndTheWorld) {
    WaypointManager* g = Grid();
    EXPECT_EQ(WaypointManager::instance, g);
    EXPECT_EQ(g->GridX(), 100);
    EXPECT_EQ(g->gridsList.size(), 10000u);
    EXPECT_EQ(g->ConvertToPosition(engine::Vector3(0.5f, 0.0f, -49.2f)), engine::Vector2(50.0f, 0.0f));
    EXPECT_EQ(g->ConvertToPosition(engine::Vector3(80.0f, 0.0f, 0.0f)).x, 99.0f) << "capped at the grid's edge";
    EXPECT_EQ(g->Get3DCoordinateOfPosition({50.0f, 0.0f}), engine::Vector3(0.5f, 0.0f, -49.5f));
    struct Case {
        engine::Vector2 cell;
        int32_t index;
        bool blocked;  // cells outside count as blocked and occupied
    } cases[] = {{{0, 0}, 0, false}, {{1, 2}, 102, false}, {{99, 99}, 9999, false}, {{100, 0}, -1, true}, {{-1, 5}, -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.y);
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
    EXPECT_EQ(holder->LogicPos(), engine::Vector2(49.0f, 49.0f));
    int blocked = 0;
    for (const auto& c : g->gridsList) blocked += c.bBlocked ? 1 : 0;
    EXPECT_EQ(blocked, 4);
    EXPECT_TRUE(g->IsPositionBlocked({50.0f, 50.0f}));
    EXPECT_FALSE(g->IsPositionBlocked({51.0f, 50.0f}));
}
