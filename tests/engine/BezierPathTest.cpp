// Bezier paths measured by travelled distance: end rules, directions, the
// closest distance and change notices.
#include "engine/nav/BezierPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::BezierPath;
using engine::EndOfPathInstruction;
using engine::Vector3;

namespace {
// A straight segment from (0,0,0) to (10,0,0), its control points on the line.
BezierPath Straight() { return BezierPath({Vector3(0, 0, 0), Vector3(3, 0, 0), Vector3(7, 0, 0), Vector3(10, 0, 0)}); }

// Each axis is checked on its own, so a failure names the one that is off.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 0.05f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

// With a length of 10, Loop wraps by whole lengths (13 gives 3, -2 gives 8). Reverse folds back at
// each end: 13 is 3 past the end and gives 20 - 13 = 7, 23 has gone there and back and gives 3, -2
// gives 2. Stop holds at 0 or 10.
TEST(BezierPathTest, DistancesPastTheEndsFollowTheEndRule) {
    const BezierPath path = Straight();
    // The rows below are worked out for a length of 10, so a wrong length ends the test here.
    ASSERT_NEAR(path.length(), 10.0f, 1e-3f);
    struct Row {
        float distance;
        EndOfPathInstruction end;
        float x;
    };
    const Row rows[] = {
        {4.0f, EndOfPathInstruction::Loop, 4.0f},     {13.0f, EndOfPathInstruction::Loop, 3.0f},
        {-2.0f, EndOfPathInstruction::Loop, 8.0f},    {13.0f, EndOfPathInstruction::Reverse, 7.0f},
        {23.0f, EndOfPathInstruction::Reverse, 3.0f}, {-2.0f, EndOfPathInstruction::Reverse, 2.0f},
        {13.0f, EndOfPathInstruction::Stop, 10.0f},   {-2.0f, EndOfPathInstruction::Stop, 0.0f},
    };
    for (const Row& r : rows) ExpectNear(path.GetPointAtDistance(r.distance, r.end), Vector3(r.x, 0, 0));
}

TEST(BezierPathTest, ACurveIsMeasuredAlongItsArcWithItsHeading) {
    // A quarter circle of radius 10 (the usual 0.5523 control offset): length about 5 pi.
    const float k = 10.0f * 0.5523f;
    // The first control arm points along +z and the last one along -x, which fixes the headings at
    // the two ends.
    const BezierPath path({Vector3(10, 0, 0), Vector3(10, 0, k), Vector3(k, 0, 10), Vector3(0, 0, 10)});
    EXPECT_NEAR(path.length(), 5.0f * 3.14159265f, 0.05f);
    const Vector3 mid = path.GetPointAtDistance(path.length() / 2.0f, EndOfPathInstruction::Stop);
    // The distance from the centre shows that the point lies on the circle, whatever its angle.
    EXPECT_NEAR(std::hypot(mid.x, mid.z), 10.0f, 0.05f);
    ExpectNear(path.GetDirectionAtDistance(0.0f, EndOfPathInstruction::Stop), Vector3(0, 0, 1));
    ExpectNear(path.GetRotationAtDistance(0.0f, EndOfPathInstruction::Stop) * Vector3(0, 0, 1), Vector3(0, 0, 1));
    // Scaling by 1.2 moves the point straight outwards from the centre, to radius 12, so the
    // nearest place on the arc is still the midpoint.
    EXPECT_NEAR(path.GetClosestDistanceAlongPath(mid * 1.2f), path.length() / 2.0f, 0.1f);
}

TEST(BezierPathTest, EmptyAndSinglePointPathsAnswerWithoutFailing) {
    const BezierPath empty;
    EXPECT_EQ(empty.length(), 0.0f);
    ExpectNear(empty.GetPointAtDistance(5.0f), Vector3(0.0f));
    ExpectNear(empty.GetDirectionAtDistance(5.0f), Vector3(0.0f));
    const BezierPath one({Vector3(1, 2, 3), Vector3(9, 9, 9)});  // no closed segment: the first point only
    ExpectNear(one.GetPointAtDistance(5.0f), Vector3(1, 2, 3));
    // A path without length has only distance 0 to offer, wherever the asked point is.
    EXPECT_EQ(one.GetClosestDistanceAlongPath(Vector3(0.0f)), 0.0f);
}

TEST(BezierPathTest, ChangesReachTheSubscribersStillSubscribed) {
    BezierPath path = Straight();
    int a = 0, b = 0;
    const int ida = path.Subscribe([&] { ++a; });
    int idb = 0;
    // The callback reads idb by reference, because the id is known only when Subscribe returns; it
    // first runs at SetPoints, after the assignment.
    idb = path.Subscribe([&] {
        ++b;
        path.Unsubscribe(idb);  // a subscriber may leave while told
    });
    // This change reaches both subscribers, and the second one leaves during it. The first leaves
    // before the next change, so both counts stay at 1.
    path.SetPoints({Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, 2), Vector3(0, 0, 3)});
    path.Unsubscribe(ida);
    path.SetPoints({});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    // The point lies 5 off the line, which does not count: its foot on the line is at x = 6.
    EXPECT_NEAR(Straight().GetClosestDistanceAlongPath(Vector3(6, 5, 0)), 6.0f, 1e-3f);
}
