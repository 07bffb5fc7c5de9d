// The navigation graph, the walking agent, ray casts and the object pool.
#include "engine/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGraph.h"
#include "engine/nav/ObjectPool.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Prefab.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

using engine::NavGraph;
using engine::Vector3;

namespace {
// '#' blocked, anything else open; row 0 is z = 0. Cells are 1 unit, corner (0, 0, 0).
NavGraph Grid(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row and none should be longer
    // than it.
    NavGraph g;
    g.Configure(Vector3(0.0f), static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()), 1.0f);
    for (int32_t z = 0; z < static_cast<int32_t>(rows.size()); ++z)
        for (int32_t x = 0; x < static_cast<int32_t>(rows[z].size()); ++x) g.SetWalkable({x, z}, rows[z][x] != '#');
    return g;
}

// Adds up the legs between neighbouring points; a path of no points or one has length 0.
float Length(const std::vector<Vector3>& path) {
    float n = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) n += glm::length(path[i] - path[i - 1]);
    return n;
}

Vector3 At(float x, float z) { return Vector3(x, 0.0f, z); }

// A flat box on its side lying on the ground: its rectangle is the xz footprint.
engine::GameObject* Slab(const char* name, Vector3 centre, float w, float d, int32_t layer, float height = 0.1f) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(centre);
    // The quarter turn about x lays the box's second size along z and stands its third size
    // upright. A height of 2 centred at y = 0 therefore reaches up to y = 1.
    go->transform()->SetEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    go->SetLayer(layer);
    go->AddComponent<engine::BoxCollider>()->size = Vector3(w, d, height);
    return go;
}
}  // namespace

TEST(NavGraph, AStarOnAFixtureGrid) {
    const NavGraph g = Grid({
        ".......",
        ".#####.",
        ".#...#.",
        ".#.#.#.",
        "...#...",
    });
    // The lengths are counted on the grid. Around the walls it is 2 up, 6 across and 2 down, 10 in
    // all, against 14 for the winding way below. Into the pocket it is 2 across and 2 up. For the
    // blocked cell the walk ends in the open cell above it, 3 away.
    struct Case {
        const char* what;
        Vector3 from, to;
        bool found;
        float length;  // of the corner path, centre to centre
    } cases[] = {
        {"straight along the open row", At(0.5f, 0.5f), At(6.5f, 0.5f), true, 6.0f},
        // The walls stand between; the way over the top row is shorter than the winding one below.
        {"around the walls", At(0.5f, 2.5f), At(6.5f, 2.5f), true, 10.0f},
        // In from below; the diagonal past the wall's corner stays closed.
        {"into the pocket", At(0.5f, 4.5f), At(2.5f, 2.5f), true, 4.0f},
        {"to a blocked cell: the nearest open one", At(0.5f, 0.5f), At(3.5f, 1.5f), true, 3.0f},
    };
    for (const auto& c : cases) {
        std::vector<Vector3> path;
        EXPECT_EQ(g.FindPath(c.from, c.to, path), c.found) << c.what;
        ASSERT_FALSE(path.empty()) << c.what;
        EXPECT_EQ(path.front(), c.from) << c.what;
        // The tolerance is small enough to catch a cut corner: one diagonal in place of two
        // straight steps would shorten the path by about 0.59.
        EXPECT_NEAR(Length(path), c.length, 0.3f) << c.what;
        for (const auto& p : path) EXPECT_TRUE(g.IsWalkable(*g.CellAt(p))) << c.what;
    }
}

TEST(NavGraph, NoPathIntoAnEnclosedRoomAndNoCornerCutting) {
    NavGraph g = Grid({
        ".....",
        ".###.",
        ".#.#.",
        ".###.",
        ".....",
    });
    // Starts with a stale point in it, to show that a failed search empties the path.
    std::vector<Vector3> path{At(9, 9)};
    // The room's only cell is open itself, so this is a real search that fails and not a walk to
    // the nearest open cell.
    EXPECT_FALSE(g.FindPath(At(0.5f, 0.5f), At(2.5f, 2.5f), path));
    EXPECT_TRUE(path.empty());

    // Two blocks touching at a corner: the diagonal between them is closed.
    g = Grid({
        ".#",
        "#.",
    });
    EXPECT_FALSE(g.FindPath(At(0.5f, 0.5f), At(1.5f, 1.5f), path));
}

// Scene tests run on an engine; the suites are named after what they test.
class NavGraphTest : public EngineTest {};
class NavAgentTest : public EngineTest {};
class RayCastTest : public EngineTest {};
class ObjectPoolTest : public EngineTest {};

TEST_F(NavGraphTest, RescanAfterABuildClosesAndReopensTheWay) {
    // A corridor of ground 10 by 2 on layer 7; facilities block on layer 0.
    Slab("ground", At(5.0f, 1.0f), 10.0f, 2.0f, 7);
    NavGraph g;
    g.Configure(Vector3(0.0f), 10, 2, 1.0f);
    // The first mask picks the ground and the second what blocks it. The result is the number of
    // open cells, here all 10 by 2.
    EXPECT_EQ(g.Scan(1 << 7, 1 << 0), 20);
    std::vector<Vector3> path;
    ASSERT_TRUE(g.FindPath(At(0.5f, 0.5f), At(9.5f, 1.5f), path));

    // The desk covers x from 5.1 to 5.9 and both rows, so it closes the two cells of column 5 and
    // cuts the corridor in half.
    auto* desk = Slab("desk", At(5.5f, 1.0f), 0.8f, 2.0f, 0, 1.0f);
    EXPECT_EQ(g.Scan(1 << 7, 1 << 0), 18) << "the desk's column of cells";
    EXPECT_FALSE(g.FindPath(At(0.5f, 0.5f), At(9.5f, 1.5f), path));

    desk->transform()->SetPosition(At(5.0f, 4.0f));  // moved off the corridor
    g.Scan(1 << 7, 1 << 0);
    EXPECT_TRUE(g.FindPath(At(0.5f, 0.5f), At(9.5f, 1.5f), path));
    // One for each call above: moving the desk does not start a scan by itself, so the graph has
    // to be scanned again after a change.
    EXPECT_EQ(g.scanCount(), 3);
}

TEST_F(NavAgentTest, ReportsOneArrivalPerDestination) {
    NavGraph g = Grid({"..........", ".........."});
    auto* go = engine::GameObject::Create("walker");
    go->transform()->SetPosition(At(0.5f, 0.5f));
    auto* agent = go->AddComponent<engine::NavAgent>();
    // The agent is given the address of a local graph, which must live as long as frames are run.
    agent->graph = &g;
    agent->speed = 3.0f;
    int reports = 0;
    agent->onTargetReached = [&] { ++reports; };
    agent->SetDestination(At(6.5f, 0.5f));
    // Counts the frames walked and caps the wait, so an agent that never arrives fails the test
    // and does not hang it.
    int frames = 0;
    while (reports == 0 && frames < 600) Frames(1), ++frames;
    // 6 units at 3 a second take 2 seconds, which is 120 frames; the margin of 2 allows for the
    // frames at the start and the end.
    EXPECT_NEAR(frames, 120, 2) << "6 units at 3 units a second";
    EXPECT_NEAR(go->transform()->position().x, 6.5f, 1e-4f);
    Frames(60);
    EXPECT_EQ(reports, 1) << "standing at the end reports nothing more";

    agent->SetDestination(At(6.5f, 1.5f));
    Frames(60);
    EXPECT_EQ(reports, 2);
    // The agent's own count agrees with the number of callbacks.
    EXPECT_EQ(agent->arrivals(), 2);

    agent->SetCanMove(false);
    // Set while the agent is stopped: the destination is kept, and nothing is reported until it
    // may move again.
    agent->SetDestination(At(0.5f, 0.5f));
    Frames(60);
    EXPECT_EQ(reports, 2) << "an agent that may not move does not arrive";

    // Stopped, it rests off the frame's walk; let move again, it walks on to the destination it kept.
    agent->SetCanMove(true);
    while (reports == 2 && frames < 1200) Frames(1), ++frames;
    EXPECT_EQ(reports, 3);
    EXPECT_NEAR(go->transform()->position().x, 0.5f, 1e-4f);
}

TEST_F(NavAgentTest, FacesEachLegAndMakesGoodATurnBySomeoneElse) {
    NavGraph g = Grid({"..........", ".........."});
    auto* go = engine::GameObject::Create("walker");
    go->transform()->SetPosition(At(0.5f, 0.5f));
    auto* agent = go->AddComponent<engine::NavAgent>();
    agent->graph = &g;
    agent->SetDestination(At(8.5f, 0.5f));
    // Reads the transform afresh at each call, so it gives the heading of the moment.
    auto facing = [&] { return go->transform()->forward(); };
    Frames(10);
    EXPECT_NEAR(facing().x, 1.0f, 1e-5f);
    // Someone turns it mid-leg: the next step faces the way again.
    go->transform()->SetEulerAngles(Vector3(0.0f, 200.0f, 0.0f));
    // One frame is enough: the heading is set right at the next step, not turned back little by
    // little.
    Frames(1);
    EXPECT_NEAR(facing().x, 1.0f, 1e-5f);
    EXPECT_NEAR(facing().z, 0.0f, 1e-5f);
    // A new way, back along the row: it turns round.
    Frames(30);
    // The agent must have got well along the row, or the way back could be over before its heading
    // is checked.
    ASSERT_GT(go->transform()->position().x, 1.5f);
    agent->SetDestination(At(0.5f, 0.5f));
    Frames(10);
    EXPECT_NEAR(facing().x, -1.0f, 1e-5f);
}

// The first ray runs along z at height 0.5 from z = -5. It meets the ignored ball at z = 0.5, the
// box at z = 2 and the other ball at z = 5.5, so the distances are 5.5, 7 and 10.5. The second ray
// falls from height 10 onto the box top at 1 or the ground's top at 0.05.
TEST_F(RayCastTest, SeesOnlyTheLayersOfItsMask) {
    Slab("ground", At(0.0f, 0.0f), 20.0f, 20.0f, 7);
    auto* box = Slab("box", At(0.0f, 3.0f), 2.0f, 2.0f, 4, 2.0f);
    auto* ball = engine::GameObject::Create("ball");
    ball->transform()->SetPosition(Vector3(0.0f, 0.5f, 6.0f));
    ball->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    auto* hidden = engine::GameObject::Create("ignored");
    // Layer 2 is left out of DefaultRaycastLayers but is part of AllLayers, so only the second
    // case sees this ball, although it is the nearest.
    hidden->SetLayer(2);
    hidden->transform()->SetPosition(Vector3(0.0f, 0.5f, 1.0f));
    hidden->AddComponent<engine::SphereCollider>();

    const engine::Ray along(Vector3(0.0f, 0.5f, -5.0f), Vector3(0.0f, 0.0f, 1.0f));
    const engine::Ray down(Vector3(0.0f, 10.0f, 3.0f), Vector3(0.0f, -1.0f, 0.0f));
    struct Case {
        const char* what;
        engine::Ray ray;
        int32_t mask;
        float maxDistance;
        const char* hit;  // null: no hit
        float distance;
    } cases[] = {
        {"default layers: the box first", along, engine::Physics::DefaultRaycastLayers, engine::Physics::Infinity,
         "box", 7.0f},
        {"every layer: the ignored ball first", along, engine::Physics::AllLayers, engine::Physics::Infinity, "ignored",
         5.5f},
        {"layer 0 only: the ball", along, 1 << 0, engine::Physics::Infinity, "ball", 10.5f},
        {"too short for the box", along, 1 << 4, 6.0f, nullptr, 0.0f},
        {"no layer", along, 0, engine::Physics::Infinity, nullptr, 0.0f},
        {"down onto the box top", down, (1 << 4) | (1 << 7), engine::Physics::Infinity, "box", 9.0f},
        {"down onto the ground, the box not in the mask", down, 1 << 7, engine::Physics::Infinity, "ground", 9.95f},
    };
    for (const auto& c : cases) {
        engine::RaycastHit hit;
        const bool found = engine::Physics::Raycast(c.ray, hit, c.maxDistance, c.mask);
        EXPECT_EQ(found, c.hit != nullptr) << c.what;
        // The fields of the hit are read only after a hit that was expected.
        if (!found || !c.hit) continue;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.hit) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
    }
    // The box and the two balls; the ray passes above the ground, whose top is at 0.05.
    EXPECT_EQ(engine::Physics::RaycastAll(along, engine::Physics::Infinity, engine::Physics::AllLayers).size(), 3u);

    box->SetActive(false);
    engine::RaycastHit hit;
    // Called without distance or mask, so the defaults apply and the ball on layer 2 is still
    // passed over.
    ASSERT_TRUE(engine::Physics::Raycast(along, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "ball") << "an inactive object is not seen";
}

TEST_F(ObjectPoolTest, ReusesWhatWasGivenBack) {
    auto* holder = engine::GameObject::Create("pool");
    auto* pool = holder->AddComponent<engine::ObjectPool>();
    // Without a prefab there is nothing to copy, and the answer is null.
    EXPECT_EQ(pool->Spawn(), nullptr) << "no template";
    pool->prefab = engine::Prefab::Parse(R"({"name": "walker", "children": [{"name": "body"}]})", "test/walker");
    ASSERT_NE(pool->prefab, nullptr);
    auto* scene = engine::GameObject::Create("people");
    auto* a = pool->Spawn(scene);
    auto* b = pool->Spawn(scene);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parent(), scene);

    // Giving a copy back switches it off and keeps it for the next Spawn, so the pointer stays
    // valid.
    EXPECT_TRUE(pool->Despawn(a));
    EXPECT_FALSE(a->activeSelf());
    // Refusing the second return keeps one copy from being idle twice and so handed out to two
    // users.
    EXPECT_FALSE(pool->Despawn(a)) << "already back";
    EXPECT_FALSE(pool->Despawn(scene)) << "not one of the pool's";
    EXPECT_EQ(pool->CountIdle(), 1);

    EXPECT_EQ(pool->Spawn(scene), a) << "the copy given back comes out again";
    EXPECT_TRUE(a->activeSelf());
    // Still two after three spawns, since the last one made nothing new.
    EXPECT_EQ(pool->CountCreated(), 2);
    EXPECT_EQ(pool->CountSpawned(), 2);

    // Destroyed directly, without going through Despawn; the pool must not go on counting it,
    // which leaves only `a` spawned.
    engine::Object::DestroyImmediate(b);
    EXPECT_EQ(pool->CountSpawned(), 1) << "a destroyed copy is forgotten";
}
