/*
 * Each test puts one animated widget on a bare object, sets its public fields, then steps
 * simulated frames and checks numbers, scales or flags at chosen moments. Time moves only through
 * Frames, so every wait is written as seconds turned into frames at 60 a second. Finished flights
 * destroy their own object, which the tests observe through handles rather than raw pointers. The
 * two-step flights count arrivals in static group counters, so those tests set the counters before
 * creating any object. The icon path test needs no scene and calls a static function only.
 */
#include "../GuiFixture.h"

#include "gui/widgets/BezierVFX2D.h"
#include "gui/widgets/EffectForDialogInFrame.h"
#include "gui/widgets/EffectForNumberChange.h"
#include "gui/widgets/EffectScale.h"
#include "gui/widgets/NumberAnim.h"
#include "gui/widgets/PercentAnim.h"
#include "gui/widgets/TwoStepsFly.h"
#include "gui/widgets/UIObjectFly.h"
#include "gui/widgets/UIVfxTexture.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"

namespace {

// Frames at 60 a second.
constexpr int Sec(float s) { return static_cast<int>(s * 60.0f + 0.5f); }

// The aliases below give each widget its own suite name while sharing this one fixture class. A
// helper added here is therefore available to all of them.
class EffectTest : public GuiTest {
protected:
    engine::GameObject* Make(const char* name) { return engine::GameObject::Create(name); }
};
using NumberAnimTest = EffectTest;
using BezierVFX2DTest = EffectTest;
using EffectForNumberChangeTest = EffectTest;
using PercentAnimTest = EffectTest;
using UIObjectFlyTest = EffectTest;

}  // namespace

// 100 in four seconds is 25 a second: 3.5 s gives 87.5, shown as 87. The callback must fire once
// on arrival and stay silent afterwards, which the cases at 4.1 s and 5.0 s check together.
TEST_F(NumberAnimTest, NumberAnimCountsToItsTargetInFourSeconds) {
    engine::GameObject* go = Make("count");
    auto* label = go->AddComponent<engine::UILabel>();
    auto* anim = go->AddComponent<NumberAnim>();
    anim->lb_number = label;
    int done = 0;
    anim->onAnimComplete.push_back([&] { ++done; });
    anim->SetNumber(100);
    struct Case {
        float at;
        const char* shown;
        int done;
    };
    int frames = 0;
    for (const Case c :
         {Case{1.0f, "24", 0}, Case{2.0f, "49", 0}, Case{3.5f, "87", 0}, Case{4.1f, "100", 1}, Case{5.0f, "100", 1}}) {
        // Only the frames since the previous case are run, for example 210 - 120 = 90 between 2.0
        // s and 3.5 s. The cases must stay in rising order of time, or the difference turns
        // negative.
        Frames(Sec(c.at) - frames);
        frames = Sec(c.at);
        // Float steps of 1/60 s fall just short of whole numbers; the floor shows it.
        EXPECT_NEAR(std::stoi(label->text()), std::stoi(c.shown), 1) << c.at;
        EXPECT_EQ(done, c.done) << c.at;
    }
    EXPECT_EQ(label->text(), "100");
    // Zero is reached at the first frame.
    anim->SetNumber(0);
    Frames(1);
    EXPECT_EQ(label->text(), "0");
    // The callback stays registered after the first count, so the second SetNumber raises the
    // total to 2.
    EXPECT_EQ(done, 2);
}

TEST_F(BezierVFX2DTest, BezierVFX2DFliesAlongTheCurveAndIsDestroyed) {
    engine::GameObject* go = Make("fly");
    auto* b = go->AddComponent<BezierVFX2D>();
    b->startPosition = {0, 0};
    b->anchorPoint = {100, 0};
    b->endPosition = {100, 100};
    // u and the mix of start, anchor and end: s = u * u.
    struct Case {
        float u;
        engine::Vector2 at;
    };
    // At u = 0.5, s is 0.25, so the anchor weighs 2 * 0.25 * 0.75 = 0.375 and the end 0.25 * 0.25
    // = 0.0625. That puts the point at (43.75, 6.25).
    for (const Case c :
         {Case{0.0f, {0, 0}}, Case{0.5f, {0.375f * 100 + 0.0625f * 100, 0.0625f * 100}}, Case{1.0f, {100, 100}}})
        EXPECT_NEAR(glm::distance(b->PositionAt(c.u), c.at), 0.0f, 1e-4f) << c.u;

    // A delay of 0.4 s runs the clock at double speed: the flight of 1 s ends after about 0.8 s.
    b->m_Duration = 1.0f;
    b->bStartAtOnce = false;
    b->m_delay = 0.4f;
    b->Idx = 7;
    std::vector<int> arrived;
    b->OnFlyComplete.push_back([&](int i) { arrived.push_back(i); });
    // The flight destroys its object on arrival, so go and b must not be used after that. The
    // handle turns false instead: still true after 45 frames (0.75 s), false after 51 (0.85 s).
    engine::Handle<engine::GameObject> h(go);
    Frames(Sec(0.75f));
    EXPECT_TRUE(h);
    EXPECT_TRUE(arrived.empty());
    Frames(Sec(0.1f));
    EXPECT_FALSE(h);
    // The callback receives the Idx set above, and the one-element list also proves that it ran
    // exactly once.
    EXPECT_EQ(arrived, std::vector<int>{7});
}

TEST_F(EffectForNumberChangeTest, EffectForNumberChangeRatesByTheSizeOfTheChange) {
    engine::GameObject* go = Make("change");
    auto* label = go->AddComponent<engine::UILabel>();
    auto* e = go->AddComponent<EffectForNumberChange>();
    int done = 0;
    // Equal source and target start no animation, and the completion callback is not called
    // either. A caller that waits for it would wait in vain.
    e->Init(500, 500, [&] { ++done; });
    Frames(10);
    EXPECT_FALSE(e->bShowChange);
    EXPECT_EQ(done, 0);
    struct Case {
        int src, dest, rate;
    };
    // The rate depends on the size of the change and carries its sign. A change of 50 runs at 10 a
    // second and so takes 5 s, while a change of 100 already runs at 500 a second and takes 0.2 s.
    for (const Case c :
         {Case{0, 50, 10}, Case{0, 500, 500}, Case{0, 5000, 5000}, Case{100, 50, -10}, Case{100, 0, -500}}) {
        e->Init(c.src, c.dest, [&] { ++done; });
        EXPECT_EQ(e->numberDeltaPerSec, c.rate) << c.dest;
    }
    // No frame ran between the Init calls in the loop, so each was replaced before it could
    // finish. The single completion expected at the end belongs to this call: 10 after 1 s, and 50
    // by 5.1 s, just past the 5 s needed.
    e->Init(0, 50, [&] { ++done; });
    Frames(Sec(1.0f));
    EXPECT_NEAR(std::stoi(label->text()), 10, 1);
    Frames(Sec(4.1f));
    EXPECT_EQ(label->text(), "50");
    EXPECT_EQ(done, 1);
}

TEST_F(PercentAnimTest, PercentAnimFillsAtItsSpeed) {
    engine::GameObject* go = Make("bar");
    auto* bar = go->AddComponent<engine::UIProgressBar>();
    bar->SetValue(0.8f);
    auto* anim = go->AddComponent<PercentAnim>();
    anim->proficencyPercent = bar;
    // The bar stands at 0.8, above the target, and would jump straight to 0.5 if it were kept.
    // With true it fills from empty at 1.0 a second, hence 0.25 after 0.25 s.
    anim->Play(0.5f, true);
    Frames(Sec(0.25f));
    EXPECT_NEAR(bar->value(), 0.25f, 0.02f);
    Frames(Sec(0.5f));
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    EXPECT_FALSE(anim->bPlayPercentAnim);
    // A target below the bar is reached at the first frame.
    anim->Play(0.2f, false);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->value(), 0.2f);
}

TEST_F(UIObjectFlyTest, UIObjectFlyWithAnEmptyGroupStartsStepTwoAfterItsDelay) {
    // These counters are static and keep their values between tests, so they are set before the
    // object exists. A total of 0 means there is no group to wait for.
    UIObjectFly::AllCountInGroup = 0;
    UIObjectFly::stepOneFinishedCountInGroup = UIObjectFly::stepTwoFinishedCountInGroup = 0;
    engine::GameObject* go = Make("cube");
    go->AddComponent<engine::UISprite>();
    auto* f = go->AddComponent<UIObjectFly>();
    f->delay_of_step_one = 1.0f;  // waits for Play
    f->delay_of_step_two = 0.3f;
    f->dest_2 = {0, 100, 0};
    Frames(5);
    EXPECT_FALSE(f->bStepTwoStarted);
    // Step two starts between 15 and 21 frames after this call, which brackets its 0.3 s delay.
    // The 1 s delay of step one plays no part, and step one is never marked as started.
    f->Play();
    Frames(Sec(0.25f));
    EXPECT_FALSE(f->bStepTwoStarted);
    Frames(Sec(0.1f));
    EXPECT_TRUE(f->bStepTwoStarted);
    EXPECT_FALSE(f->bStepOneStarted);
}

// The number in the path is the id plus one, padded to two digits: 8 gives 09 and 11 gives 12.
// Games 1 and 2 have their own folder and an icon_ prefix, while game 3 has neither.
TEST(UIVfxTexture, UIVfxTextureIconPaths) {
    struct Case {
        int id, game;
        const char* path;
    };
    for (const Case c :
         {Case{8, 1, "Textures/pairMatchGame/pilot/icon_09"}, Case{9, 2, "Textures/pairMatchGame/steward/icon_10"},
          Case{0, 3, "Textures/pairMatchGame/01"}, Case{11, 1, "Textures/pairMatchGame/pilot/icon_12"}})
        EXPECT_EQ(UIVfxTexture::IconPath(c.id, c.game), c.path);
}

namespace {
using EffectScaleTest = EffectTest;
using TwoStepsFlyTest = EffectTest;
}  // namespace

TEST_F(EffectScaleTest, EffectScaleAndDialogEffectPopInAndHide) {
    engine::GameObject* part = Make("part");
    part->AddComponent<engine::UIWidget>();
    // Both objects start inactive, so Show has to activate them as well as scale them.
    part->SetActive(false);
    auto* e = part->AddComponent<EffectScale>();
    e->scaleFromWhenShow = engine::Vector3(0.5f);
    e->scaleToWhenShow = engine::Vector3(1.0f);
    e->scaleFromWhenHide = 1.0f;
    e->scaleToWhenHide = 0.2f;
    engine::GameObject* dialog = Make("dialog");
    dialog->AddComponent<engine::UIWidget>();
    dialog->SetActive(false);
    auto* d = dialog->AddComponent<EffectForDialogInFrame>();
    e->Show();
    d->Show();
    // The pop reaches its end a tenth of the way into its 0.2 s (the curve settles within a hundredth).
    Frames(2);
    EXPECT_NEAR(part->transform()->localScale().x, 1.0f, 0.02f);
    EXPECT_NEAR(dialog->transform()->localScale().x, 1.0f, 0.02f);
    Frames(12);
    EXPECT_NEAR(part->transform()->localScale().x, 1.0f, 1e-4f);
    // Hide(false) shrinks first and deactivates at the end: still active after 6 frames (0.1 s),
    // inactive after 14 (0.23 s). Hide(true), used at the end of the test, deactivates within the
    // call.
    e->Hide(false);
    d->Hide(false);
    Frames(6);
    EXPECT_TRUE(part->activeSelf());  // still shrinking
    EXPECT_TRUE(dialog->activeSelf());
    Frames(8);
    EXPECT_FALSE(part->activeSelf());
    EXPECT_FALSE(dialog->activeSelf());
    d->Show();
    d->Hide(true);
    EXPECT_FALSE(dialog->activeSelf());
}

// The arrivals are at 0.2 s and 0.5 s, so the first flyer must still be waiting at 0.4 s. With the
// 0.1 s delay, step two can begin at about 0.6 s and has begun by the check at 0.7 s.
TEST_F(TwoStepsFlyTest, TwoStepsFlyWaitsForTheGroupThenFliesOn) {
    TwoStepsFly::AllCountInGroup = 2;
    TwoStepsFly::stepOneFinishedCountInGroup = 0;
    std::vector<engine::Handle<engine::GameObject>> flies;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* go = Make("fly");
        auto* f = go->AddComponent<TwoStepsFly>();
        f->dest_1 = {100, 0, 0};
        f->dest_2 = {100, 100, 0};
        f->duration_1 = i == 0 ? 0.2f : 0.5f;  // the second arrives later
        f->delay_of_step_two = 0.1f;
        flies.emplace_back(go);
    }
    Frames(Sec(0.4f));
    auto* first = flies[0]->GetComponent<TwoStepsFly>();
    EXPECT_FALSE(first->bStepTwoStarted);  // the group is not there yet
    Frames(Sec(0.3f));
    EXPECT_TRUE(first->bStepTwoStarted);
    Frames(Sec(0.5f));
    EXPECT_FALSE(flies[0]);
    EXPECT_FALSE(flies[1]);
    // The counters are static and outlive the destroyed flyers, so they are cleared for whichever
    // test runs next.
    TwoStepsFly::AllCountInGroup = 0;
    TwoStepsFly::stepOneFinishedCountInGroup = 0;
}
