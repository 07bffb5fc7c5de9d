// The NPC dialogue screen and the walkthrough hints on their shipped templates, tapped through the UI camera.
#include "gui/GuideFixture.h"

#include "gui/TyperEffect.h"
#include "gui/guide/AccwizFrame.h"
#include "gui/guide/AccwizHintDrawer.h"
#include "gui/guide/AccwizMgr.h"
#include "gui/guide/NPCDialogWrapper.h"

#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

namespace {

// These tests drive three screens the way a player would: the NPC talk, the chat screen and the
// walkthrough hint. Each test sets up its lines or steps, opens the screen, lets frames run with
// Pump, taps named objects and then reads the live objects back. How many frames pass between two
// taps matters, because the same tap finishes a line, is ignored or goes on depending on how far
// the typing has come. The small helpers fetch the talk screen afresh on each call, so they follow
// it when it closes and opens again.
class GuideScreens : public GuideTest {
protected:
    // Null while the frame has no root yet. Bubble() uses the result unchecked, so call it only
    // after the screen has been shown and pumped.
    NPCDialogWrapper* Npc() {
        return NPCDialogFrame::Instance->Root() ? NPCDialogFrame::Instance->Root()->GetComponent<NPCDialogWrapper>()
                                                : nullptr;
    }
    std::string Bubble() { return Npc()->dialogLabel->text(); }
    void TapNpc() { Tap("NPCDialogUI(Clone)/tapArea"); }
};

TEST_F(GuideScreens, NPCDialogueTakesATapToFinishEachLineAndOneToGoOnAndRunsItsCallbackAtTheEnd) {
    Scenarios({{9101, 1, "scenario_1101_1", 1}, {9101, 2, "scenario_1102_1", 1}});
    int confirmed = 0;
    NPCDialogFrame::Show(
        9101, "", 0, [&] { ++confirmed; }, 0);
    Pump(2);
    ASSERT_NE(Npc(), nullptr);
    // The label holds the colour tags as part of its text, so a finished line equals the whole
    // tagged string, while a half-typed one differs from it.
    const std::string line1 = "[333333]" + strings->GetMutiText("scenario_1101_1") + "[-]";
    EXPECT_NE(Bubble(), line1) << "still typing";
    TapNpc();  // finishes the typing
    EXPECT_EQ(Bubble(), line1);
    // The end delay has to run out before a tap counts as having read the line. The two taps after
    // this have no frames pumped between them, so the second meets the new line while it is still
    // typing and completes it.
    Pump(20);
    TapNpc();  // read: the next line
    TapNpc();  // finishes it
    EXPECT_EQ(Bubble(), "[333333]" + strings->GetMutiText("scenario_1102_1") + "[-]");
    TapNpc();  // within the end delay: not yet read
    EXPECT_EQ(confirmed, 0);
    Pump(20);
    TapNpc();
    EXPECT_EQ(confirmed, 1);
    Pump();
    EXPECT_FALSE(NPCDialogFrame::Instance->IsActive());

    // A single text, already typed out: one tap closes it. A callback that opens a new talk keeps the screen open.
    NPCDialogFrame::Show(
        0, "Hi", 3, [] { NPCDialogFrame::Show(0, "Again", 3, nullptr, 0); }, 0);
    // Long enough for the two letters to be typed and the end delay to pass, so the single tap
    // below closes the talk instead of finishing its typing.
    Pump(40);
    EXPECT_TRUE(Npc()->roleLeft->gameObject()->activeSelf());
    TapNpc();
    // The callback shows the new talk while the old one is ending, so the closing must not switch
    // off the screen that was just filled again.
    EXPECT_TRUE(NPCDialogFrame::Instance->IsActive());
    Pump(40);
    EXPECT_EQ(Bubble(), "[333333]Again[-]");
    TapNpc();
    Pump();
    EXPECT_FALSE(NPCDialogFrame::Instance->IsActive());
}

TEST_F(GuideScreens, AnNPCTalkWithNothingToSayClosesOnTheNextTap) {
    NPCDialogFrame::Show(4242, "", 0, nullptr, 0);  // a scenario id without lines
    Pump(2);
    // With no line to show the bubble group is hidden, yet the tap area still takes the tap, so
    // the player is not stuck on an empty screen.
    EXPECT_FALSE(Npc()->dialogGroup->activeSelf());
    TapNpc();
    Pump();
    EXPECT_FALSE(NPCDialogFrame::Instance->IsActive());
}

TEST_F(GuideScreens, StartingAGuideClosesTheNPCDialogueWithoutItsCallback) {
    int confirmed = 0;
    NPCDialogFrame::Show(
        0, "Hello", 0, [&] { ++confirmed; }, 0);
    Pump(2);
    Guide().InitNBG(90030, {Row(90030, NewbieGuidePassType::NBG_PassType_ClickOnUI, "btnA")});
    Guide().ActiveGuides(90030);
    Pump();
    EXPECT_FALSE(NPCDialogFrame::Instance->IsActive());
    // Being closed by a guide is not the same as being read to the end, so the confirm count stays
    // at 0.
    EXPECT_EQ(confirmed, 0);
}

TEST_F(GuideScreens, TheChatScreenAddsABubblePerTapAndShowsItsCloseButtonWithTheLast) {
    Scenarios({{9201, 1, "scenario_1050_1", 1}, {9201, 2, "scenario_1051_1", 1}, {9201, 3, "scenario_1052_1", 1}});
    // Both lambdas search from the UI root on each call, because the screen is closed and opened
    // again further down.
    auto bubbles = [&] { return uiRoot->Find("ScenarioFrame(Clone)/Container/itemGroup")->childCount(); };
    auto closeShown = [&] { return uiRoot->Find("ScenarioFrame(Clone)/Container/closeBtn")->activeSelf(); };
    // The scenario id is set before the frame is activated, since opening the screen already shows
    // the first line. Three lines therefore need only two taps.
    ScenarioFrame::Instance->scenarioId = 9201;
    Gui().Active(GUIFrameID::ScenarioFrame);
    Pump(2);
    EXPECT_EQ(bubbles(), 1);
    EXPECT_FALSE(closeShown());
    Tap("ScenarioFrame(Clone)/Container/collider");
    Tap("ScenarioFrame(Clone)/Container/collider");
    EXPECT_EQ(bubbles(), 3);
    EXPECT_TRUE(closeShown());
    Tap("ScenarioFrame(Clone)/Container/collider");
    EXPECT_EQ(bubbles(), 3) << "a finished talk adds nothing";
    Tap("ScenarioFrame(Clone)/Container/closeBtn");
    Pump();
    EXPECT_FALSE(ScenarioFrame::Instance->IsActive());

    // A scenario id without lines: no bubble, and the close button lets the player leave.
    ScenarioFrame::Instance->scenarioId = 4343;
    Gui().Active(GUIFrameID::ScenarioFrame);
    Pump(2);
    Tap("ScenarioFrame(Clone)/Container/collider");
    EXPECT_EQ(bubbles(), 0);
    ASSERT_TRUE(closeShown());
    Tap("ScenarioFrame(Clone)/Container/closeBtn");
    Pump();
    EXPECT_FALSE(ScenarioFrame::Instance->IsActive());
}

TEST_F(GuideScreens, AHintsTextWaitsForTheClearWindowAndSitsBesideItsWidgetOrBelowOrAboveAtTheEdges) {
    auto built = GUIFrameFact::BuildFrame<AccwizFrame>(GUIFrameID::AccwizFrame);
    AccwizFrame* frame = AccwizFrame::Instance;
    ASSERT_NE(frame, nullptr);
    struct Case {
        const char* name;
        engine::Vector3 at;
        const char* text;
        // Beside the widget the centres lie 60 + 24 + 200 = 284 apart: x 0 gives -284, and x -300
        // gives -16 on the right. Above or below they lie 40 + 24 + 40 = 104 apart: y 560 gives
        // 456. At y 539 the label still fits beside, so x 100 gives -184.
        engine::Vector3 label;
    };
    // 120 x 80 widgets, the label's 400 x 80 and the window's padding of 24, on a screen 1280 high.
    const Case cases[] = {
        {"mid", {0.0f, 0.0f, 0.0f}, "scenario_1050_1", {-284.0f, 0.0f, 0.0f}},  // beside, left of x >= 0
        {"west", {-300.0f, 100.0f, 0.0f}, "scenario_1051_1", {-16.0f, 100.0f, 0.0f}},
        {"top", {100.0f, 560.0f, 0.0f}, "scenario_1052_1", {100.0f, 456.0f, 0.0f}},  // below it
        {"bottom", {100.0f, -560.0f, 0.0f}, "scenario_1101_1", {100.0f, -456.0f, 0.0f}},  // above it
        {"beside", {100.0f, 539.0f, 0.0f}, "scenario_1102_1", {-184.0f, 539.0f, 0.0f}},
    };
    Gui().adjuestedScreenHeight = 1280;  // the adapted height the UI root gives this screen
    AccwizMgr& hints = *Gui().accwizMgr;
    for (const Case& c : cases) {
        AddButton(c.name)->transform()->SetLocalPosition(c.at);
        // All the steps go under one id and play in the order they were registered, so the loop
        // below can walk the same table. Each has a different text, which lets the check tell a
        // step's own text from the one before it.
        hints.Register(7, Accwiz::GameNew(std::string("fixture/") + c.name, c.text));
    }
    hints.StartAccwiz(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two frames are too few for the window to arrive, and the 30 further down are enough, so
        // the text is checked on both sides of the arrival.
        Pump(2);
        ASSERT_TRUE(frame->IsActive());
        engine::GameObject* mask = frame->Root()->Find("BgMask");
        auto* label = frame->Root()->Find("hintLabel")->GetComponent<engine::UILabel>();
        const engine::Vector3 catches = mask->GetComponent<engine::BoxCollider>()->size;
        EXPECT_EQ(catches.x, 720.0f);
        EXPECT_EQ(catches.y, 1280.0f);
        EXPECT_NE(label->text(), strings->GetMutiText(c.text)) << "not before the window has arrived";
        Pump(30);
        EXPECT_EQ(label->text(), strings->GetMutiText(c.text));
        const engine::Vector3 placed = label->transform()->localPosition();
        EXPECT_NEAR(placed.x, c.label.x, 0.01f);
        EXPECT_NEAR(placed.y, c.label.y, 0.01f);
        // This tap moves on to the next case's step, and after the last case it ends the hint.
        Tap("AccwizUI(Clone)/BgMask");
    }
    Pump();
    EXPECT_FALSE(frame->IsActive());
}

TEST_F(GuideScreens, AWalkthroughHintShowsEachStepAtItsWidgetAndTheButtonDismissesIt) {
    auto built = GUIFrameFact::BuildFrame<AccwizFrame>(GUIFrameID::AccwizFrame);
    AccwizFrame* frame = AccwizFrame::Instance;
    ASSERT_NE(frame, nullptr);
    AccwizMgr& hints = *Gui().accwizMgr;  // the frame manager's, which the screen's button advances
    hints.Register(1, Accwiz::GameNew("fixture/btnA", "scenario_1050_1"));
    hints.Register(1, Accwiz::GameNew("fixture/btnB", "scenario_1051_1"));
    EXPECT_TRUE(hints.IsRegister(1));
    EXPECT_FALSE(hints.IsRegister(2));

    hints.StartAccwiz(1);
    Pump(30);  // the text comes once the clear window has reached the widget
    ASSERT_TRUE(frame->IsActive());
    auto label = [&] { return frame->Root()->Find("hintLabel")->GetComponent<engine::UILabel>()->text(); };
    EXPECT_EQ(frame->Target.Get(), panel->Find("btnA"));
    EXPECT_EQ(label(), strings->GetMutiText("scenario_1050_1"));
    EXPECT_TRUE(frame->Root()->Find("BgMask")->activeSelf());

    Tap("AccwizUI(Clone)/BgMask");
    Pump(30);
    EXPECT_EQ(frame->Target.Get(), panel->Find("btnB"));
    EXPECT_EQ(label(), strings->GetMutiText("scenario_1051_1"));
    Tap("AccwizUI(Clone)/BgMask");
    Pump();
    EXPECT_FALSE(frame->IsActive()) << "past the last step the hint ends";
    // An index of -1 means that no step is running.
    EXPECT_EQ(hints.m_currentAccwizIdx, -1);
}

TEST_F(GuideScreens, TheHintDrawersClipRangeNamesTheWindowAndItsPixelCutClearsItInACopyOnly) {
    engine::GameObject* go = engine::GameObject::Create("mask");
    auto* tex = go->AddComponent<engine::UITexture>();
    tex->SetDimensions(100, 50);
    // No frames are pumped in this test, so the update that makes the material is called by hand
    // before the material is read.
    tex->LateUpdate();  // its draw batch's material
    auto* drawer = go->AddComponent<AccwizHintDrawer>();
    EXPECT_EQ(AccwizHintDrawer::Instance, drawer);

    // The range holds an offset and a scale that map the window to 0..1: -20 / 40 = -0.5 and 1 /
    // 40 across, -10 / 20 = -0.5 and 1 / 20 up. So x 20 becomes 0 and x 60 becomes 1.
    drawer->DrawAccwizClipByShader(tex, engine::Rect{20.0f, 10.0f, 40.0f, 20.0f});
    const glm::vec4 v = tex->drawMaterial()->GetVector("_ClipRange0");
    EXPECT_FLOAT_EQ(v.x, -0.5f);
    EXPECT_FLOAT_EQ(v.y, -0.5f);
    EXPECT_FLOAT_EQ(v.z, 1.0f / 40.0f);
    EXPECT_FLOAT_EQ(v.w, 1.0f / 20.0f);
    EXPECT_TRUE(go->activeSelf());
    // A width of 0 has no reciprocal to use as a scale, so the values from the call before must
    // still be there.
    drawer->DrawAccwizClipByShader(tex, engine::Rect{0.0f, 0.0f, 0.0f, 10.0f});  // no window: left as it was
    EXPECT_FLOAT_EQ(tex->drawMaterial()->GetVector("_ClipRange0").z, 1.0f / 40.0f);

    drawer->darkMask = engine::Texture2D(8, 8, engine::Color(0.0f, 0.0f, 0.0f, 0.8f));
    // The window starts at 2 and is 3 wide, so pixel (3, 3) lies inside it and (1, 1) just
    // outside.
    const engine::Texture2D cut = drawer->DrawAccwizClickByPiexl(tex, engine::Rect{2.0f, 2.0f, 3.0f, 3.0f});
    EXPECT_FLOAT_EQ(cut.GetPixel(3, 3).a, 0.0f);
    EXPECT_FLOAT_EQ(cut.GetPixel(1, 1).a, 0.8f);
    EXPECT_FLOAT_EQ(drawer->darkMask.GetPixel(3, 3).a, 0.8f) << "the mask itself keeps its pixels";
    // Without a mask picture the copy is a dark one of the texture's size; a window past its edge is cut where it lies.
    drawer->darkMask = engine::Texture2D();
    // The window would reach to 120 by 70 on a 100 by 50 picture, so only the part from (90, 40)
    // to the corner can be cut.
    const engine::Texture2D plain = drawer->DrawAccwizClickByPiexl(tex, engine::Rect{90.0f, 40.0f, 30.0f, 30.0f});
    EXPECT_EQ(plain.width, 100);
    EXPECT_EQ(plain.height, 50);
    EXPECT_FLOAT_EQ(plain.GetPixel(95, 45).a, 0.0f);
    EXPECT_GT(plain.GetPixel(10, 10).a, 0.0f);
    // Destroyed at once and not at a frame's end, so the cleared Instance can be checked on the
    // next line.
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(AccwizHintDrawer::Instance, nullptr);
}

}  // namespace
