/*
 * Checks tween timing by two clocks: Advance calls TweenManager::Step by hand, so expected values
 * are plain arithmetic, while the runner and component tests let Frames drive the engine. Tweens
 * live in TweenManager's static state and many write to a test's locals through captured
 * references, so none may be stepped once those locals are gone; TearDown therefore kills them
 * before the base teardown.
 */
#include "UIFixture.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIWidget.h"

#include <cmath>

using namespace engine;

namespace {
// Keeps the argument of each "Done" call as a string, in call order, so a test can check both how
// often it was called and with what. The list dies with the component: read it before destroying
// the object.
class FinishLog : public Component {
public:
    FinishLog() {
        ExposeOperation("Done", [this](const Variant& v) { done.push_back(v.AsString()); });
    }
    std::vector<std::string> done;
};
}  // namespace

class TweenTest : public UITest {
protected:
    void TearDown() override {
        TweenManager::KillAll();
        UITest::TearDown();
    }
    // Steps the tweens by hand in exact quarter seconds.
    static void Advance(float seconds) {
        // A quarter is exact in binary, so t meets the limit without drift: 0.75 takes three
        // steps, at t = 0, 0.25 and 0.5. A length between quarters rounds up, 0.3 giving two
        // steps.
        for (float t = 0.0f; t < seconds - 1e-6f; t += 0.25f) TweenManager::Step(0.25f, 0.25f);
    }
};

TEST_F(TweenTest, EasesDelaysAndLoops) {
    struct Case {
        const char* what;
        Ease ease;
        float delay;
        int32_t loops;
        LoopType type;
        float at;
        float value;
        bool complete;
    };
    // Each row moves from 0 to 10 in one second per loop. Out quad at half time gives 1 - 0.5 *
    // 0.5 = 0.75, so 7.5; the delayed row has run 0.25 s of its 0.75 s; yoyo at 1.25 s is a
    // quarter into the way back, 10 - 2.5; incremental adds the second loop onto the first, 10 +
    // 5.
    const Case cases[] = {
        {"linear", Ease::Linear, 0, 1, LoopType::Restart, 0.5f, 5.0f, false},
        {"out quad", Ease::OutQuad, 0, 1, LoopType::Restart, 0.5f, 7.5f, false},
        {"in quad", Ease::InQuad, 0, 1, LoopType::Restart, 0.5f, 2.5f, false},
        {"end", Ease::OutBack, 0, 1, LoopType::Restart, 1.0f, 10.0f, true},
        {"delay", Ease::Linear, 0.5f, 1, LoopType::Restart, 0.75f, 2.5f, false},
        {"restart", Ease::Linear, 0, 3, LoopType::Restart, 2.25f, 2.5f, false},
        {"yoyo back", Ease::Linear, 0, 2, LoopType::Yoyo, 1.25f, 7.5f, false},
        {"yoyo end", Ease::Linear, 0, 2, LoopType::Yoyo, 2.0f, 0.0f, true},
        {"incremental", Ease::Linear, 0, 2, LoopType::Incremental, 1.5f, 15.0f, false},
        {"forever", Ease::Linear, 0, -1, LoopType::Restart, 5.25f, 2.5f, false},
    };
    for (auto& c : cases) {
        float v = 0.0f;
        int updates = 0, steps = 0, completes = 0;
        auto t = TweenManager::To<float>([&] { return v; }, [&](const float& x) { v = x; }, 10.0f, 1.0f);
        t->SetEase(c.ease).SetDelay(c.delay).SetLoops(c.loops, c.type);
        t->OnUpdate([&] { ++updates; }).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
        Advance(c.at);
        EXPECT_NEAR(v, c.value, 1e-4f) << c.what;
        EXPECT_EQ(completes, c.complete ? 1 : 0) << c.what;
        EXPECT_EQ(t->IsActive(), !c.complete) << c.what;
        if (c.complete) { EXPECT_EQ(steps, c.loops) << c.what; }
        EXPECT_GT(updates, 0) << c.what;
        Advance(1.0f);  // an ended tween stays ended
        if (c.complete) { EXPECT_EQ(completes, 1) << c.what; }
        // v belongs to this iteration and the endless row is still running; without the kill a
        // later Advance would write through a dangling reference.
        t->Kill();
    }
    // The curve, where one is given, shapes the move instead of the ease.
    float v = 0.0f;
    TweenManager::To<float>([&] { return v; }, [&](const float& x) { v = x; }, 10.0f, 1.0f)
        ->SetEase(AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}));
    // Half time falls on the curve's key of 1, so v is the full 10 there although the curve
    // returns to 0 at its end.
    Advance(0.5f);
    EXPECT_NEAR(v, 10.0f, 1e-4f);
}

TEST_F(TweenTest, StopByTargetAndByTheTargetsEnd) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto t1 = TweenManager::DOLocalMove(a->transform(), Vector3(10, 0, 0), 1.0f);
    auto t2 = TweenManager::DOScale(a->transform(), Vector3(2), 1.0f);
    bool bDone = false;
    auto t3 = TweenManager::DOLocalMove(b->transform(), Vector3(0, 8, 0), 1.0f);
    t3->SetEase(Ease::Linear).OnComplete([&] { bDone = true; });
    Advance(0.25f);
    EXPECT_TRUE(TweenManager::IsTweening(a->transform()));
    // The move and the scale share a's transform as their target, so one call ends both and
    // reports 2, while b's tween keeps its quarter of 8.
    EXPECT_EQ(TweenManager::Kill(a->transform()), 2);
    EXPECT_FALSE(t1->IsActive() || t2->IsActive());
    EXPECT_TRUE(t3->IsActive());
    EXPECT_NEAR(b->transform()->localPosition().y, 2.0f, 1e-4f);

    // Killing with completion jumps to the end and runs the completion.
    EXPECT_EQ(TweenManager::Kill(b->transform(), true), 1);
    EXPECT_TRUE(bDone);
    EXPECT_EQ(b->transform()->localPosition(), Vector3(0, 8, 0));

    // A tween whose target is destroyed ends without touching it again.
    auto t4 = TweenManager::DOLocalMove(a->transform(), Vector3(5, 0, 0), 1.0f);
    Object::DestroyImmediate(a);
    Advance(0.25f);
    EXPECT_FALSE(t4->IsActive());

    // A completion may be a named operation.
    auto* log = b->AddComponent<FinishLog>();
    NamedCall call{b, "Done", Variant("moved"), true};
    TweenManager::DOLocalMove(b->transform(), Vector3(0), 0.5f)->OnComplete(call);
    Advance(0.5f);
    EXPECT_EQ(log->done, (std::vector<std::string>{"moved"}));
}

TEST_F(TweenTest, PauseAllAndResumeAllTouchExactlyTheRunningTweens) {
    float running = 0, pausedBefore = 0, startedDuringPause = 0, pausedDuringPause = 0;
    auto make = [](float& v) {
        // 100 over 10 s is 10 a second, so each value tells how long its tween ran.
        auto t = TweenManager::To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 100.0f, 10.0f);
        t->SetEase(Ease::Linear);
        return t;
    };
    auto a = make(running);
    auto b = make(pausedBefore);
    b->Pause();
    // b was already paused, so the count is 1 and b stays out of what ResumeAll later restores.
    EXPECT_EQ(TweenManager::PauseAll(), 1);
    Advance(1.0f);
    EXPECT_EQ(running, 0.0f);

    auto c = make(startedDuringPause);  // not paused by the earlier pause
    auto d = make(pausedDuringPause);
    d->Pause();
    Advance(1.0f);
    EXPECT_NEAR(startedDuringPause, 10.0f, 1e-4f);

    // A pause made by hand after PauseAll must survive ResumeAll, like those of b and d.
    c->Pause();
    EXPECT_EQ(TweenManager::ResumeAll(), 1);  // only the one PauseAll paused
    Advance(1.0f);
    EXPECT_NEAR(running, 10.0f, 1e-4f);
    EXPECT_EQ(pausedBefore, 0.0f);
    EXPECT_NEAR(startedDuringPause, 10.0f, 1e-4f);
    EXPECT_EQ(pausedDuringPause, 0.0f);
    EXPECT_FALSE(b->IsPlaying() || c->IsPlaying() || d->IsPlaying());
    EXPECT_EQ(TweenManager::ResumeAll(), 0);  // nothing is remembered twice
}

TEST_F(TweenTest, TheRunnerStepsTweensOnEngineTime) {
    GameObject* go = GameObject::Create("mover");
    auto scaled = TweenManager::DOLocalMove(go->transform(), Vector3(60, 0, 0), 1.0f);
    scaled->SetEase(Ease::Linear);
    float unscaledValue = 0;
    TweenManager::To<float>([&] { return unscaledValue; }, [&](const float& x) { unscaledValue = x; }, 60.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetUpdate(true);
    Frames(30);
    EXPECT_NEAR(go->transform()->localPosition().x, 30.0f, 0.5f);
    // With scaled time stopped, these 15 frames move only the tween set to unscaled time: 30 + 15
    // = 45.
    Time::timeScale = 0.0f;
    Frames(15);
    Time::timeScale = 1.0f;
    EXPECT_NEAR(go->transform()->localPosition().x, 30.0f, 0.5f);
    EXPECT_NEAR(unscaledValue, 45.0f, 0.5f);
    Frames(40);
    EXPECT_EQ(go->transform()->localPosition().x, 60.0f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

// Frames at 60 a second: a tween component starts counting on its first frame.
TEST_F(TweenTest, TweenComponentsStylesCurvesAndFinishedCalls) {
    // The template below names the component by this string, so it must be registered before
    // Instantiate.
    TypeRegistry::Components().Register<FinishLog>("TestFinishLog");
    struct Case {
        const char* style;
        int frames;
        float scale;
        bool running;
    };
    // 75 frames are 1.25 s of a one second tween: Once holds at 2, Loop is a quarter into its
    // second run at 1.25, and PingPong is a quarter back from 2 at 1.75.
    const Case cases[] = {
        {"Once", 30, 1.5f, true},
        {"Once", 75, 2.0f, false},
        {"Loop", 75, 1.25f, true},
        {"PingPong", 75, 1.75f, true},
    };
    for (auto& c : cases) {
        AddTemplate("Prefab/Pop",
                    std::string(R"({"name": "Pop", "components": [{"type": "TestFinishLog"},
            {"type": "TweenScale", "props": {"from": [1, 1, 1], "to": [2, 2, 2], "duration": 1, "style": ")") +
                        c.style + R"(", "onFinished": {"call": {"target": "", "op": "Done", "arg": "pop"}}}}]})");
        GameObject* go = TemplateLibrary::Instantiate("Prefab/Pop");
        ASSERT_NE(go, nullptr);
        Frames(1 + c.frames);
        auto* tw = go->GetComponent<TweenScale>();
        EXPECT_NEAR(go->transform()->localScale().x, c.scale, 2e-3f) << c.style << " " << c.frames;
        EXPECT_EQ(tw->enabled(), c.running) << c.style << " " << c.frames;
        EXPECT_EQ(go->GetComponent<FinishLog>()->done.size(), c.running ? 0u : 1u) << c.style;
        Object::DestroyImmediate(go);
    }

    // Played back in reverse after its end, a delayed alpha tween with a curve finishes again.
    GameObject* go = GameObject::Create("fade");
    auto* w = go->AddComponent<UIWidget>();
    auto* fade = go->AddComponent<TweenAlpha>();
    int finished = 0;
    fade->onFinishedActions.push_back([&] { ++finished; });
    fade->from = 0.0f;
    fade->to = 1.0f;
    fade->delay = 0.5f;
    fade->animationCurve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0.5f, 0, 0}});
    Frames(1 + 30 + 30);  // the delay, then half way: the curve's peak
    EXPECT_NEAR(w->alpha(), 1.0f, 1e-3f);
    // Ten frames past the end. The curve's last key is 0.5, so alpha rests there and not at the
    // value of to.
    Frames(40);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(w->alpha(), 0.5f, 1e-6f);
    EXPECT_FALSE(fade->enabled());
    // With no delay, 65 frames cover the whole second back to factor 0, where the curve is 0 too.
    fade->delay = 0.0f;
    fade->PlayReverse();
    Frames(65);
    EXPECT_EQ(finished, 2);
    EXPECT_NEAR(w->alpha(), 0.0f, 1e-6f);
    EXPECT_EQ(fade->tweenFactor(), 0.0f);
}

TEST_F(TweenTest, PathMovesAtEvenSpeedAndFacesItsWay) {
    GameObject* go = GameObject::Create("walker");
    // The legs are 30 and 10 long, so progress has to follow distance: split evenly by points,
    // half time would already be at the corner (0, 0, 30).
    auto t =
        TweenManager::DOPath(go->transform(), {Vector3(0, 0, 0), Vector3(0, 0, 30), Vector3(10, 0, 30)}, 4.0f, true);
    t->SetEase(Ease::Linear);
    Advance(2.0f);  // half of 40 units: 20 along the first leg
    EXPECT_NEAR(glm::length(go->transform()->position() - Vector3(0, 0, 20)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(go->transform()->forward() - Vector3(0, 0, 1)), 0.0f, 1e-4f);
    Advance(1.5f);  // 35 units: 5 along the second leg, facing +x
    EXPECT_NEAR(glm::length(go->transform()->position() - Vector3(5, 0, 30)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(go->transform()->forward() - Vector3(1, 0, 0)), 0.0f, 1e-4f);
}
