// The passenger's walking agent and animation: one report per walk, the game
// speed on walking and animation but not on straight moves, and nothing
// moving while the game clock is paused.
#include "scene/AirportSceneFixture.h"

#include "scene/Character.h"
#include "scene/MoveAlongPath.h"
#include "scene/RobotHead.h"
#include "scene/weatherController.h"

using engine::Vector3;

namespace {
// Drives walking passengers frame by frame and counts what they report, so that durations can be
// checked as frame counts at 60 frames a second. A walker is a character whose motor raises the
// two callbacks counted here: one for the end of a walk, one for the end of a straight move. The
// tests give the motor a target, step frames until a counter rises, then run further frames to
// catch a second report. The later tests set animation, robot head and weather components up by
// hand and read their state back.
class CountingChar : public MovingChar {
public:
    int arrived = 0, straightDone = 0;
    // The base version is not called, so an arrival here just counts and starts no follow-up of
    // the base class.
    void OnJustArrived() override { ++arrived; }
    void OnMoveByTweenCompleted() override {
        ++straightDone;
        // Unlike the arrival above, this passes on to the base class, so its own handling of the
        // end of a straight move still runs.
        MovingChar::OnMoveByTweenCompleted();
    }
};
}  // namespace

class CharacterMotionTest : public AirportSceneTest {
protected:
    // Builds the body, the motor and the animation manager before the character itself. The tests
    // then read pathfinding_motar and anim without having assigned them.
    CountingChar* Walker(Vector3 at = Vector3(0.0f)) {
        auto* go = engine::GameObject::Create("walker");
        go->transform()->SetPosition(at);
        engine::GameObject::Create("body", go)->AddComponent<CharacterAnimation>();
        go->AddComponent<PathFindingMotor>();
        go->AddComponent<CharAnimMgr>();
        return go->AddComponent<CountingChar>();
    }
    // Frames until `done` (at most 2000); how many it took.
    template <class F>
    int Until(F done) {
        // Gives 0 when the condition already holds, so a counter must start fresh for the result
        // to mean a duration. An event that does not come gives 2000, which fails a frame count
        // check instead of hanging the test.
        int n = 0;
        while (!done() && n < 2000) Frames(1), ++n;
        return n;
    }
};

TEST_F(CharacterMotionTest, OneReportPerWalk) {
    CountingChar* c = Walker();
    PathFindingMotor* m = c->pathfinding_motar;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->charMgr, c);
    m->SetDest(Vector3(3, 0, 0));
    Until([&] { return c->arrived > 0; });
    // Half a second more, in which a second report of the same arrival would show.
    Frames(30);
    EXPECT_EQ(c->arrived, 1);
    EXPECT_FALSE(m->canMove()) << "arriving stops the agent";

    // The agent reaching a target that was not set through SetDest is not reported.
    m->SetCanMove(true);
    // Goes past SetDest, so the motor's own arrival count rises to 2 while the character's stays
    // at 1. The agent has to be allowed to move again first, because the arrival before stopped
    // it.
    m->SetDestination(Vector3(0, 0, 0));
    Frames(120);
    EXPECT_EQ(m->arrivals(), 2);
    EXPECT_EQ(c->arrived, 1);

    // A straight move is reported once, by the update after it ended.
    m->MoveTo(Vector3(0, 0, 2), 0.5f);
    EXPECT_TRUE(c->MovingByTween());
    const int frames = Until([&] { return c->straightDone > 0; });
    // 0.5 s is 30 frames, and the update that reports the end makes it 31.
    EXPECT_NEAR(frames, 31, 1);
    Frames(30);
    EXPECT_EQ(c->straightDone, 1);
    EXPECT_FALSE(c->MovingByTween());
    EXPECT_NEAR(glm::length(c->transform()->position() - Vector3(0, 0, 2)), 0.0f, 1e-4f);
}

TEST_F(CharacterMotionTest, GameSpeedScalesWalkingAndAnimationNotStraightMoves) {
    struct Case {
        int32_t scale;
        // 7.5 / 2.5 is 3 s or 180 frames; at scale 4 the speed is 10, so 0.75 s or 45 frames.
        int walkFrames;  // 7.5 units at 2.5 units a second times the scale
        float animSpeed;
    } cases[] = {{1, 180, 1.5f}, {4, 45, 6.0f}};
    for (const auto& c : cases) {
        clock().TimeScale(c.scale);
        // A new walker for each scale, since the counters of the last one are already above 0 and
        // Until would return at once.
        CountingChar* w = Walker();
        w->pathfinding_motar->defaultSpeed = 2.5f;
        w->pathfinding_motar->SetDest(Vector3(7.5f, 0, 0));
        EXPECT_NEAR(Until([&] { return w->arrived > 0; }), c.walkFrames, 2) << c.scale;
        // The animation speed is read right after this call: 1.5 times the scale, so 1.5 and 6.0.
        w->AdjustSpeed4TimeScale();
        EXPECT_FLOAT_EQ(w->anim->anims.at(0)->animSpeed, c.animSpeed) << c.scale;
        w->pathfinding_motar->MoveTo(Vector3(0, 0, 0), 0.5f);
        // Were the straight move scaled too, it would take about 8 frames at scale 4.
        EXPECT_NEAR(Until([&] { return w->straightDone > 0; }), 31, 1) << "real seconds at scale " << c.scale;
    }
}

TEST_F(CharacterMotionTest, NothingMovesWhilePaused) {
    CountingChar* walker = Walker();
    walker->pathfinding_motar->SetDest(Vector3(5, 0, 0));
    CountingChar* mover = Walker(Vector3(0, 0, 5));
    mover->pathfinding_motar->MoveTo(Vector3(3, 0, 5), 0.5f);
    CountingChar* served = Walker(Vector3(0, 0, 9));
    served->status = MovingChar::CharStatus::inSerivce;
    // A sixth of a second: the straight move of 0.5 s is still under way when the clock stops.
    Frames(10);
    const Vector3 a = walker->transform()->position(), b = mover->transform()->position();
    const float t = served->peopleInServiceStatusTime;
    // The walker must have left its start, or standing still during the pause would prove nothing.
    ASSERT_GT(a.x, 0.0f);

    clock().Pause(true);
    Frames(300);
    EXPECT_EQ(walker->transform()->position(), a);
    EXPECT_EQ(mover->transform()->position(), b);
    EXPECT_FLOAT_EQ(served->peopleInServiceStatusTime, t);
    // Both counters can only rise, so a sum of 0 means neither was reported.
    EXPECT_EQ(walker->arrived + mover->straightDone, 0);

    clock().Pause(false);
    // The interrupted moves go on from where they stopped and are each reported once, without a
    // new target being set.
    Frames(300);
    EXPECT_EQ(walker->arrived, 1);
    EXPECT_EQ(mover->straightDone, 1);
    EXPECT_GT(served->peopleInServiceStatusTime, t);
}

TEST_F(CharacterMotionTest, AnimationFlagsAndAttachments) {
    auto* go = engine::GameObject::Create("model");
    auto* anim = go->AddComponent<CharacterAnimation>();
    struct Case {
        int32_t type;
        bool walk, sit;
    } cases[] = {{1, true, false}, {7, true, false}, {2, false, true}, {-1, false, true}, {0, false, false}};
    // The same component plays the cases in turn, so each call must also clear what the one before
    // set: type 2 after 7 has to drop walk. The last case, 0, leaves the idle state checked below.
    for (const auto& c : cases) {
        anim->PlayAnimation(c.type);
        EXPECT_EQ(anim->walk, c.walk) << c.type;
        EXPECT_EQ(anim->sit, c.sit) << c.type;
    }
    EXPECT_TRUE(anim->IsPlayingIdle());
    anim->ShowSuiteCase(true);
    EXPECT_TRUE(anim->suitecase && anim->bSuiteCase);

    auto* head = engine::GameObject::Create("socket", go);
    anim->socketHead = head->transform();
    anim->hatPrefabs = {"Prefab/passenger"};
    // Hats are numbered from 1: with one prefab in the list, 1 is the first entry and 2 is already
    // outside.
    anim->ShowHat(0);
    EXPECT_EQ(head->childCount(), 0) << "0 is no hat";
    anim->ShowHat(2);
    EXPECT_EQ(head->childCount(), 0) << "outside the list";
    anim->ShowHat(1);
    EXPECT_EQ(head->childCount(), 1);
}

TEST_F(CharacterMotionTest, TemplateOnlyComponentsTurnShowAndWalk) {
    // The robot head looks along its parent's right axis at a target 2 away, and drops one 4 away.
    auto* parent = engine::GameObject::Create("desk");
    auto* headGo = engine::GameObject::Create("head", parent);
    auto* head = headGo->AddComponent<RobotHead>();
    auto* target = engine::GameObject::Create("target");
    target->transform()->SetPosition(Vector3(2, 0, 0));
    head->targetTrans = target->transform();
    Frames(1);
    EXPECT_NEAR(headGo->transform()->localEulerAngles().z, 0.0f, 1e-3f);
    target->transform()->SetPosition(Vector3(0, 0, 2));
    Frames(1);
    // Euler angles are read back here as 0 to 360, so a turn of -90 shows as 270.
    EXPECT_NEAR(headGo->transform()->localEulerAngles().z, 270.0f, 1e-2f) << "-90 degrees";
    target->transform()->SetPosition(Vector3(4, 0, 0));
    Frames(1);
    EXPECT_EQ(head->targetTrans, nullptr);
    // Dropping the target also turns the head back from 270 to 0.
    EXPECT_NEAR(headGo->transform()->localEulerAngles().z, 0.0f, 1e-3f);
    target->transform()->SetPosition(Vector3(0, 0, 2));
    Frames(1);
    EXPECT_EQ(head->targetTrans, nullptr) << "dropped for good";

    auto* sky = engine::GameObject::Create("camera")->AddComponent<weatherController>();
    sky->snow = engine::GameObject::Create("snow");
    sky->rain = engine::GameObject::Create("rain");
    // Both start hidden, so being active later can only come from the SetWeather calls.
    sky->snow->SetActive(false);
    sky->rain->SetActive(false);
    sky->bgRender = true;
    sky->SetWeather(2);
    sky->SetWeather(1);
    EXPECT_TRUE(sky->snow->activeSelf() && sky->rain->activeSelf()) << "nothing is hidden again";
    EXPECT_FLOAT_EQ(sky->bgColor.r, 0.7f);

    auto* still = engine::GameObject::Create("still")->AddComponent<MoveAlongPath>();
    Frames(30);
    EXPECT_EQ(still->transform()->position(), Vector3(0.0f)) << "no path: no walk";
    EXPECT_EQ(still->walks, 0);

    // Numbers below 10 are padded to two digits.
    EXPECT_EQ(Character::ConvertIntToString(0), "00");
    EXPECT_EQ(Character::ConvertIntToString(12), "12");
    EXPECT_EQ(Character::GetClothMainIndexMax(Character::GenderType::female, Character::CharacterAgeType::elder),
              92399);
}
