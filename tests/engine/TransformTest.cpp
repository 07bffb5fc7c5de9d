/*
 * Pins down the rotation conventions and checks that world and local poses stay in step through a
 * hierarchy. The first two tests use Rotation alone, for axis directions, the order of the three
 * angles and the way back from a quaternion. The others build small parent chains, change one node
 * and compare the poses read from its descendants. Expected values are worked out by hand and
 * compared with a small tolerance.
 */
#include "EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <functional>

using namespace engine;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
// A quaternion and its negative stand for the same rotation, hence the absolute value. The limit
// lets through a difference of about half a degree.
bool SameRotation(const Quaternion& a, const Quaternion& b) { return std::abs(glm::dot(a, b)) > 0.99999f; }
}  // namespace

TEST(Rotation, EulerConventions) {
    // Left-handed, y up: a quarter turn about y takes forward to right.
    ExpectNear(Rotation::Euler({0, 90, 0}) * Vector3(0, 0, 1), {1, 0, 0});
    // About x: forward tips down.
    ExpectNear(Rotation::Euler({90, 0, 0}) * Vector3(0, 0, 1), {0, -1, 0});
    // About z: right goes up.
    ExpectNear(Rotation::Euler({0, 0, 90}) * Vector3(1, 0, 0), {0, 1, 0});
    // Order Z, then X, then Y.
    const Vector3 e{30, 40, 50};
    // In a quaternion product the rightmost factor acts first, so this turns about z, then x, then
    // y.
    const Quaternion zxy =
        Rotation::AngleAxis(e.y, {0, 1, 0}) * Rotation::AngleAxis(e.x, {1, 0, 0}) * Rotation::AngleAxis(e.z, {0, 0, 1});
    EXPECT_TRUE(SameRotation(Rotation::Euler(e), zxy));
}

TEST(Rotation, EulerRoundTrip) {
    struct Case {
        Vector3 in, out;
    };
    // Results are brought into the range from 0 up to but not including 360, so -10 comes back as
    // 350 and 370 as 10. The rows with x at 89 and 271 sit one degree from the poles, where yaw
    // and roll are hardest to tell apart.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},      {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
        {{45, 370, 0}, {45, 10, 0}}, {{0, 180, 0}, {0, 180, 0}},   {{89, 10, 5}, {89, 10, 5}},
        {{271, 0, 0}, {271, 0, 0}},
    };
    for (auto& c : cases) {
        const Vector3 back = Rotation::ToEuler(Rotation::Euler(c.in));
        ExpectNear(back, c.out, 2e-3f);
        for (float v : {back.x, back.y, back.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
    }
    // Past the pole the angles differ but the rotation is the same.
    const Quaternion q = Rotation::Euler({120, 30, 10});
    EXPECT_TRUE(SameRotation(Rotation::Euler(Rotation::ToEuler(q)), q));
    // Straight down: yaw survives, roll folds into it.
    const Quaternion down = Rotation::Euler({90, 30, 0});
    EXPECT_TRUE(SameRotation(Rotation::Euler(Rotation::ToEuler(down)), down));
}

TEST_F(EngineTest, WorldAndLocalSpaces) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child", parent);
    child->transform()->SetLocalPosition({0, 0, 1});
    // The child's local z points along world x after the parent's turn, and the parent's scale
    // doubles it: 10 + 2 * 1 = 12.
    ExpectNear(child->transform()->position(), {12, 0, 0});
    ExpectNear(child->transform()->forward(), {1, 0, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});

    child->transform()->SetPosition({10, 4, 0});
    // The child is 4 above the parent in world space. The turn about y leaves that direction
    // alone, and dividing by the scale of 2 gives 2.
    ExpectNear(child->transform()->localPosition(), {0, 2, 0});

    // Re-parenting keeps the world pose unless told not to.
    child->SetParent(nullptr);
    ExpectNear(child->transform()->position(), {10, 4, 0});
    ExpectNear(child->transform()->eulerAngles(), {0, 90, 0});
    ExpectNear(child->transform()->localScale(), {2, 2, 2});
    // With false the local values are kept instead, so the former world position (10, 4, 0) is now
    // read relative to the parent and the child jumps in the world.
    child->SetParent(parent, false);
    ExpectNear(child->transform()->localPosition(), {10, 4, 0});

    Transform* t = GameObject::Create("t")->transform();
    t->SetPosition({1, 0, 0});
    t->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    // The quarter turn about y takes right to back, so (1, 0, 0) goes to (0, 0, -1). The object's
    // own rotation turns along with it, as the next check shows.
    ExpectNear(t->position(), {0, 0, -1});
    ExpectNear(t->eulerAngles(), {0, 90, 0});
    t->LookAt({0, 0, 5});
    ExpectNear(t->forward(), {0, 0, 1});
    ExpectNear(t->up(), {0, 1, 0});
    t->LookAt({3, -6, -1});
    // The object stands at (0, 0, -1), so the direction to (3, -6, -1) is (3, -6, 0). The check on
    // right below shows that looking there adds no roll.
    ExpectNear(t->forward(), glm::normalize(Vector3(3, -6, 0)));
    ExpectNear(t->right(), glm::normalize(glm::cross(Vector3(0, 1, 0), t->forward())));
    t->SetRotation(Rotation::Identity());
    t->Rotate({0, 0, 90});
    t->Translate({1, 0, 0});  // local x now points up
    ExpectNear(t->position(), {0, 1, -1});
}

TEST_F(EngineTest, WorldPosesFollowEveryChangeAboveThemOnceRead) {
    // A three-level chain read after each change: a kept world pose must not outlive a change above it.
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    GameObject* c = GameObject::Create("c", b);
    GameObject* other = GameObject::Create("other");
    other->transform()->SetPosition({0, 5, 0});
    b->transform()->SetLocalPosition({1, 0, 0});
    c->transform()->SetLocalPosition({0, 0, 1});
    struct Row {
        const char* change;
        std::function<void()> apply;
        Vector3 c;
        Vector3 cForward;
    };
    // Rows build on one another and must stay in this order. Each lists where c should be and
    // which way it faces after its change and all those before it.
    const Row rows[] = {
        {"nothing yet", [] {}, {1, 0, 1}, {0, 0, 1}},
        {"the root moves",
         [&] {
             a->transform()->SetPosition({10, 0, 0});
         },
         {11, 0, 1},
         {0, 0, 1}},
        {"the root turns",
         [&] {
             // The turn swings b from (11, 0, 0) to (10, 0, -1), and c's offset of one along z now
             // points along x, giving (11, 0, -1).
             a->transform()->SetLocalEulerAngles({0, 90, 0});
         },
         {11, 0, -1},
         {1, 0, 0}},
        {"the middle scales",
         [&] {
             b->transform()->SetLocalScale({2, 2, 2});
         },
         {12, 0, -1},
         {1, 0, 0}},
        {"the middle turns locally",
         [&] {
             // Together with the root's turn, b now faces backwards. Its scale doubles c's offset,
             // so c goes from (10, 0, -1) to (10, 0, -3).
             b->transform()->Rotate({0, 90, 0});
         },
         {10, 0, -3},
         {0, 0, -1}},
        {"the middle gets another parent", [&] { b->SetParent(other, false); }, {3, 5, 0}, {1, 0, 0}},
        {"the new parent moves",
         [&] {
             other->transform()->Translate({0, 1, 0}, true);
         },
         {3, 6, 0},
         {1, 0, 0}},
        {"the new parent moves, then turns, read once",
         [&] {
             // Both changes come before any read, so the second must not be lost because the pose
             // was already out of date after the first.
             other->transform()->SetPosition({1, 6, 0});
             other->transform()->SetLocalEulerAngles({0, 90, 0});
         },
         {1, 6, -3},
         {0, 0, -1}},
        {"the middle moves after its turn was read",
         [&] {
             // A world position has to be turned into a local one through the parent's current
             // pose. With b at (1, 6, 0), c lies 2 behind it at (1, 6, -2).
             b->transform()->SetPosition({1, 6, 0});
         },
         {1, 6, -2},
         {0, 0, -1}},
    };
    for (const Row& r : rows) {
        r.apply();
        SCOPED_TRACE(r.change);
        // This read is also what fills any kept pose, so the next row can show whether its change
        // clears it.
        ExpectNear(c->transform()->position(), r.c);
        ExpectNear(c->transform()->forward(), r.cForward);
        // The inverse matrix must follow too: c's own world position has to map back to its local
        // origin.
        ExpectNear(Vector3(c->transform()->worldToLocalMatrix() * glm::vec4(r.c, 1.0f)), Vector3(0.0f));
    }
}
