// The effect copies of the UI services and the small label and hint components.
#include "UIServicesFixture.h"

#include "gui/AutoAdjustWidthByLabelText.h"
#include "gui/DynamicFontFix.h"
#include "gui/clickShowHint.h"
#include "gui/closeSubDlgEffect.h"
#include "gui/widgets/BezierVFX2D.h"
#include "gui/widgets/UIVfxTexture.h"

#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

#include <string>

namespace {
// Builds a chain, each new object the child of the one before, and returns the innermost. It
// creates without looking for existing names, so a second call with the same names makes a second
// chain; an empty list gives back the starting object.
engine::GameObject* Path(engine::GameObject* at, std::initializer_list<const char*> names) {
    for (const char* n : names) at = engine::GameObject::Create(n, at);
    return at;
}
}  // namespace

TEST_F(UIUtilTest, BurstAndLightAreAttachedUnderTheirTarget) {
    UITestUtil::CopyContent(*fs, "/content", {"Vfx/UI/vfx_exlode", "UI/rotatingLight"});
    engine::GameObject* target = Path(UITestUtil::UIRootObject(), {"badge"});
    UIUtil::ShowAttributeChangeVfx(target->transform());
    UIUtil::AttachLightVfx(target->transform());
    UIUtil::AttachLightVfx(nullptr);  // no target: nothing, no crash
    Frames(1);
    engine::GameObject* burst = target->Find("vfx_exlode(Clone)");
    engine::GameObject* light = target->Find("rotatingLight(Clone)");
    ASSERT_TRUE(burst && light);
    // The burst sits one unit along z from its target, while the light sits exactly on it.
    EXPECT_EQ(burst->transform()->localPosition(), engine::Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(burst->layer(), 25);
    EXPECT_EQ(light->transform()->localPosition(), engine::Vector3(0.0f));
    EXPECT_EQ(light->transform()->localScale(), engine::Vector3(1.0f));
}

TEST_F(UIUtilTest, AMatchedPatternFliesToTheCounterInOneSecond) {
    UITestUtil::CopyContent(*fs, "/content", {"Vfx/UI/fx_fly_pairMatch"});
    // Without the game's counter on screen nothing flies.
    UIUtil::ShowMathcedPatternVfx(1, 3, engine::Vector3(540.0f, 960.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(UITestUtil::CountUnderRoot("fx_fly_pairMatch", false), 0);

    // Positions are taken in the coordinates of the root's panel, as on the real "UI Root".
    auto* panel = UITestUtil::UIRootObject()->AddComponent<engine::UIPanel>();
    // This chain is what the first call lacked. The counter is the innermost object, so its own
    // local position decides where the flight ends.
    engine::GameObject* counter = Path(UITestUtil::UIRootObject(), {"pairMatchGameUI(Clone)", "TopArea", "patternGot"});
    counter->transform()->SetLocalPosition(engine::Vector3(300.0f, 800.0f, 0.0f));
    std::vector<int> arrived;
    UIUtil::ShowMathcedPatternVfx(2, 3, engine::Vector3(540.0f, 960.0f, 0.0f));  // the screen centre
    Frames(1);
    engine::GameObject* icon = UITestUtil::UIRootObject()->Find("fx_fly_pairMatch(Clone)");
    ASSERT_TRUE(icon);
    auto* fly = icon->GetComponent<BezierVFX2D>();
    ASSERT_TRUE(fly);
    // The second argument travels with the icon as Idx and comes back through OnFlyComplete, so
    // the receiver can tell which pattern has landed.
    EXPECT_EQ(fly->Idx, 3);
    EXPECT_EQ(fly->startPosition, engine::Vector2(0.0f));
    EXPECT_EQ(fly->endPosition, engine::Vector2(300.0f, 800.0f));
    EXPECT_EQ(icon->layer(), 8);
    // The listener is added while the icon is still in flight. After the frames below the icon is
    // gone, so fly and icon must not be used again.
    fly->OnFlyComplete.push_back([&](int32_t idx) { arrived.push_back(idx); });
    // With the frame above this makes 63 frames, or 1.05 s at 60 frames a second, just past the
    // one-second flight.
    Frames(62);
    EXPECT_EQ(UITestUtil::CountUnderRoot("fx_fly_pairMatch", false), 0);
    EXPECT_EQ(arrived, std::vector<int>{3});
    engine::Object::DestroyImmediate(panel);
}

// Adds nothing to the shared fixture; it only gives the tests below a suite name of their own.
class closeSubDlgEffectTest : public UIServicesTest {};

TEST_F(closeSubDlgEffectTest, TheSubDialogShrinksAwayAndComesBackAtFullSize) {
    engine::GameObject* sub = Path(UITestUtil::UIRootObject(), {"investDetail"});
    auto* effect = sub->AddComponent<closeSubDlgEffect>();
    effect->Try2Close();
    Frames(6);
    EXPECT_TRUE(sub->activeSelf());
    // Six frames are a tenth of a second: the dialog is still active and already smaller, so it is
    // hidden at the end of the shrink and not at the call.
    EXPECT_LT(sub->transform()->localScale().x, 1.0f);
    Frames(10);
    // Hidden (the city screen is closed: no unlock check), and at scale 1 for its next showing.
    EXPECT_FALSE(sub->activeSelf());
    EXPECT_EQ(sub->transform()->localScale(), engine::Vector3(1.0f));
}

class clickShowHintTest : public UIServicesTest {};

TEST_F(clickShowHintTest, ATapOpensTheHintWithItsPopInAndTheNextClosesIt) {
    engine::GameObject* go = Path(UITestUtil::UIRootObject(), {"skillIcon"});
    engine::GameObject* hint = engine::GameObject::Create("hint", go);
    auto* ts = hint->AddComponent<engine::TweenScale>();
    ts->from = engine::Vector3(0.0f);
    ts->to = engine::Vector3(1.0f);
    ts->duration = 0.2f;
    // Disabled and hidden beforehand, so the pop-in seen later can only come from ShowHint.
    ts->SetEnabled(false);
    hint->SetActive(false);
    auto* c = go->AddComponent<clickShowHint>();
    // Nobody assigns hintGroup here: the component finds the child itself while being added, so
    // the child has to exist first.
    ASSERT_EQ(c->hintGroup, hint);
    c->ShowHint();
    EXPECT_TRUE(hint->activeSelf());
    Frames(1);
    EXPECT_LT(hint->transform()->localScale().x, 1.0f);  // popping in from its start
    // Together 21 frames, or 0.35 s, which outlasts the 0.2 s tween.
    Frames(20);
    EXPECT_FLOAT_EQ(hint->transform()->localScale().x, 1.0f);
    c->ShowHint();
    EXPECT_FALSE(hint->activeSelf());
    // ShowHint toggles, so this call opens the hint again; HideHint then closes it whatever the
    // toggle would have done.
    c->ShowHint();
    c->HideHint();
    EXPECT_FALSE(hint->activeSelf());
}

class DynamicFontFixTest : public UIServicesTest {};

TEST_F(DynamicFontFixTest, OneInstanceForTheRun) {
    // The instance is static and outlasts a test, so it is cleared here for a clean start and
    // again at the end, where it would otherwise keep pointing at this test's component.
    DynamicFontFix::inst = nullptr;
    engine::GameObject* first = Path(UITestUtil::UIRootObject(), {"fontA"});
    engine::GameObject* second = Path(UITestUtil::UIRootObject(), {"fontB"});
    first->AddComponent<DynamicFontFix>();
    second->AddComponent<DynamicFontFix>();
    Frames(1);
    EXPECT_EQ(UITestUtil::CountUnderRoot("fontB", false), 0) << "the second to wake destroys its object";
    EXPECT_EQ(DynamicFontFix::Inst()->gameObject(), first);
    DynamicFontFix::inst = nullptr;
}

class AutoAdjustWidthByLabelTextTest : public UIServicesTest {};

TEST_F(AutoAdjustWidthByLabelTextTest, TheBackgroundTakesTheLabelsWidthAndAMargin) {
    engine::GameObject* go = Path(UITestUtil::UIRootObject(), {"tag"});
    engine::GameObject* label = engine::GameObject::Create("label", go);
    engine::GameObject* bg = engine::GameObject::Create("bg", go);
    label->AddComponent<engine::UILabel>()->SetWidth(120);
    auto* sprite = bg->AddComponent<engine::UISprite>();
    // No frame runs between this call and the check, so the width is set inside AutoAdjust: the
    // label's 120 plus a margin of 30 gives 150.
    go->AddComponent<AutoAdjustWidthByLabelText>()->AutoAdjust();
    EXPECT_EQ(sprite->width(), 150);
}
