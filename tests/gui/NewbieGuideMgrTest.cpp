// The newbie guide played the way a player plays it: taps through the UI
// camera on the overlay's shipped template and a small panel of buttons.
#include "gui/GuideFixture.h"
#include "support/UITestUtil.h"

#include "gui/guide/NBGResponder.h"
#include "gui/guide/NBGuideWrapper.h"
#include "model/GameTime.h"
#include "scene/input/InputManager.h"

#include "engine/core/Log.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

namespace {

using PT = NewbieGuidePassType;

class NewbieGuideMgrTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        Scenarios({{9001, 1, "scenario_1001_1", 1}, {9001, 2, "scenario_1002_1", 1}});
    }
    // Taps the talk until the step with this index is no longer the running one.
    void TapThroughTalk(int maxTaps) {
        const int index = Guide().ActiveIndex;
        for (int i = 0; i < maxTaps && Guide().ActiveIndex == index; ++i) {
            Tap("NBGuideUI(Clone)/BgMask");
            Pump(20);  // past the typing and the end delay
        }
    }
    bool Locked(const std::string& name) { return !Collider(name)->enabled(); }
};

TEST_F(NewbieGuideMgrTest, AGuideOfEveryPassTypePlaysByTapsPausingTheClockUntilItsEnd) {
    // A scene object that the object steps name; the scene's tap handler reports its name.
    engine::GameObject::Create("sceneBox");
    Collider("btnC")->SetEnabled(false);  // off before the guide: it stays off after
    Guide().InitNBG(
        90001,
        {Row(90001, PT::NBG_PassType_ClickAnywhere_Exclusive, "fixture/btnA", 9001),
         Row(90001, PT::NBG_PassType_ClickOnUI_Exclusive, "btnB"), Row(90001, PT::NBG_PassType_ClickOnUI, "btnA"),
         Row(90001, PT::NBG_PassType_ClickAnywhere, "collider"), Row(90001, PT::NBG_PassType_ClickOnObj, "sceneBox"),
         Row(90001, PT::NBG_PassType_ClickOnObj_Exclusive, "sceneBox"),
         Row(90001, PT::NBG_PassType_ClickOnBuilding_Exclusive, "btnA"),
         Row(90001, PT::NBG_PassType_DragIntoObj, "btnA", 0, 5, "btnB"),
         Row(90001, PT::NBG_PassType_DragIntoObj_Exclusive, "sceneBox", 0, 5, "btnB"),
         Row(90001, PT::NBG_PassType_RestoreGame, "btnB"), Row(90001, PT::NBG_PassType_WaitingForComplete, "btnA")});
    ASSERT_FALSE(TheClock().Pause());
    Guide().ActiveGuides(90001);
    ASSERT_TRUE(Guide().IsDoingGuide());
    EXPECT_TRUE(TheClock().Pause());
    Pump();

    // 5: the mask takes every touch; the talk runs out and the step passes.
    ASSERT_TRUE(OverlayOpen());
    EXPECT_TRUE(Locked("btnB"));
    EXPECT_FALSE(Locked("btnA"));
    EXPECT_EQ(Tap("fixture/btnB")->name(), "BgMask");
    TapThroughTalk(6);
    ASSERT_EQ(Guide().ActiveIndex, 1);

    // 6: only the target takes a touch; the scene gets no pointer focus.
    Pump();
    EXPECT_TRUE(Locked("btnA"));
    EXPECT_FALSE(App::InputMgr() && App::InputMgr()->msfocus);
    EXPECT_EQ(Tap("fixture/btnA"), nullptr);
    EXPECT_EQ(Guide().ActiveIndex, 1);
    Tap("fixture/btnB");
    ASSERT_EQ(Guide().ActiveIndex, 2);

    // 2: nothing locked; another button does not pass the step, the target does.
    Pump();
    EXPECT_FALSE(Locked("btnB"));
    Tap("fixture/btnB");
    EXPECT_EQ(Guide().ActiveIndex, 2);
    Tap("fixture/btnA");
    ASSERT_EQ(Guide().ActiveIndex, 3);

    // 1: the target is the chat screen's collider, found once that screen is open.
    Scenarios({{9002, 1, "scenario_1050_1", 1}});
    ScenarioFrame::Instance->scenarioId = 9002;
    Gui().Active(GUIFrameID::ScenarioFrame);
    Pump(2);
    EXPECT_EQ(NBGuideFrame::Instance->TargetTrans(), uiRoot->Find("ScenarioFrame(Clone)/Container/collider"));
    Tap("ScenarioFrame(Clone)/Container/collider");
    ASSERT_EQ(Guide().ActiveIndex, 4);
    Gui().DeActive(GUIFrameID::ScenarioFrame);
    Pump();

    // 3 and 7: scene objects; their tap handler reports the name.
    EXPECT_TRUE(Guide().CheckNewBieGuide("sceneBox"));
    ASSERT_EQ(Guide().ActiveIndex, 5);
    Pump();
    EXPECT_TRUE(Locked("btnA"));
    EXPECT_FALSE(Guide().CheckNewBieGuide("btnA"));
    EXPECT_TRUE(Guide().CheckNewBieGuide("sceneBox"));
    ASSERT_EQ(Guide().ActiveIndex, 6);

    // 11: a UI target, exclusive.
    Pump();
    EXPECT_TRUE(Locked("btnB"));
    Tap("fixture/btnA");
    ASSERT_EQ(Guide().ActiveIndex, 7);

    // 4: the finger is shown; the target's tap passes.
    Pump(2);
    auto* view = NBGuideFrame::Instance->Root()->GetComponent<NBGuideWrapper>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->ClickHint->gameObject()->activeSelf());
    Tap("fixture/btnA");
    ASSERT_EQ(Guide().ActiveIndex, 8);

    // 8: passed by its drag destination (the drop handler reports it).
    Pump();
    EXPECT_EQ(Guide().ActiveNewbieGuide->DragStartObject(), engine::GameObject::FindInScene("sceneBox"));
    EXPECT_EQ(Guide().ActiveNewbieGuide->DragDestObject(), panel->Find("btnB"));
    EXPECT_TRUE(Guide().CheckNewBieGuide("btnB"));
    ASSERT_EQ(Guide().ActiveIndex, 9);

    // 10: no overlay, no lock; a tap on the target passes.
    Pump(2);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_FALSE(Locked("btnA"));
    Tap("fixture/btnB");
    ASSERT_EQ(Guide().ActiveIndex, 10);

    // 9: every collider off, the target's too; only the feature it waits for passes it.
    Pump(2);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_TRUE(Locked("btnA"));
    EXPECT_EQ(Tap("fixture/btnA"), nullptr);
    EXPECT_TRUE(TheClock().Pause());
    Guide().NextStep();

    EXPECT_FALSE(Guide().IsDoingGuide());
    EXPECT_FALSE(TheClock().Pause());
    EXPECT_TRUE(Guide().IsGuideDone(90001));
    EXPECT_FALSE(Locked("btnA"));
    EXPECT_FALSE(Locked("btnB"));
    EXPECT_TRUE(Locked("btnC")) << "a widget disabled before the guide stays disabled";
    EXPECT_TRUE(App::InputMgr() == nullptr || App::InputMgr()->msfocus);
    Pump();
    EXPECT_FALSE(OverlayOpen());
}

TEST_F(NewbieGuideMgrTest, PassesAreDroppedOutsideTheStepsGameStateAndTheNextGuideWaitsItsTurn) {
    Guide().InitNBG(
        90002,
        {Row(90002, PT::NBG_PassType_ClickOnUI, "btnA", 0, 7), Row(90002, PT::NBG_PassType_ClickOnUI, "btnB", 0, 7)});
    Guide().InitNBG(90003, {Row(90003, PT::NBG_PassType_ClickOnUI, "btnC")});
    Guide().InitNBG(90004, {Row(90004, PT::NBG_PassType_ClickOnUI, "btnC")});
    Guide().ActiveGuides(90002);
    EXPECT_EQ(Guide().ActiveIndex, 0) << "the first step starts whatever the state";
    Tap("fixture/btnA");
    EXPECT_EQ(Guide().ActiveIndex, 0) << "the world map is not active: the pass is dropped";

    Guide().ActiveGuides(90003);
    Guide().ActiveGuides(90004);
    EXPECT_EQ(Guide().NextNewbieGuideGid, 90004) << "a later request replaces the queued one";

    App::Game()->GameStateMgr()->SwitchTo(7, nullptr);
    Guide().ActiveGuides(90002);  // asking for the running guide again passes its step in its own state
    EXPECT_EQ(Guide().ActiveIndex, 1);
    Tap("fixture/btnB");
    EXPECT_EQ(Guide().CurrentNewbieGuideGid, 90004);
    EXPECT_EQ(Guide().NextNewbieGuideGid, 0);
    EXPECT_TRUE(Guide().IsGuideDone(90002));
    EXPECT_FALSE(Guide().IsGuideDone(90003));
}

TEST_F(NewbieGuideMgrTest, MissingGuidesAndScenariosAreLoggedAndEndTheGuide) {
    engine::LogCapture log;
    Guide().InitNBG(90005,
                    {Row(90005, PT::NBG_PassType_ClickAnywhere_Exclusive, "fixture/btnA", 4444),
                     Row(90005, PT::NBG_PassType_ClickOnUI, "btnA")});
    Guide().InitNBG(90005, {Row(90005, PT::NBG_PassType_ClickOnUI, "btnB")});  // ignored
    Guide().InitNBG(90006, {});

    Guide().ActiveGuides(12345);
    Guide().ActiveGuides(90006);
    EXPECT_FALSE(Guide().IsDoingGuide());
    EXPECT_EQ(Guide().CurrentNewbieGuideGid, 0) << "a guide without rows does not take the guide slot";

    Guide().ActiveGuides(90005);
    EXPECT_FALSE(Guide().IsDoingGuide()) << "a step whose scenario has no lines ends its guide";
    EXPECT_FALSE(TheClock().Pause());
    EXPECT_FALSE(Guide().IsGuideDone(90005));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    Pump(3);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_FALSE(Guide().CheckNewBieGuide("btnA"));
}

// A step the player cannot pass waits a bounded time: then its chapter ends with one warning,
// the clock runs again and the chapter does not come back in this run. A step the player can
// pass waits as long as the player takes.
TEST_F(NewbieGuideMgrTest, AStepWhoseTargetStaysOutOfReachEndsItsChapterAfterABoundedWait) {
    // A button drawn over btnB on a top layer that the guide's lock leaves alone.
    auto* top = engine::GameObject::Create("top", uiRoot);
    top->AddComponent<engine::UIPanel>()->depth = 300;
    auto* cover = engine::GameObject::Create("cover", top);
    cover->transform()->SetLocalPosition(engine::Vector3(200.0f, 0.0f, 0.0f));
    cover->AddComponent<engine::UIWidget>()->SetDimensions(200, 200);
    cover->AddComponent<engine::BoxCollider>();
    auto* hidden = AddButton("btnHidden");
    hidden->SetActive(false);
    auto* far = AddButton("btnFar");
    far->transform()->SetLocalPosition(engine::Vector3(3000.0f, 0.0f, 0.0f));
    struct Case {
        const char* name;
        int gid, passType;
        const char* target;
        int state;
        bool reachable;
    } cases[] = {
        {"a target that does not exist", 90101, PT::NBG_PassType_ClickOnUI_Exclusive, "noSuchButton", 5, false},
        {"a hidden target", 90102, PT::NBG_PassType_ClickOnUI_Exclusive, "fixture/btnHidden", 5, false},
        {"a target off the screen", 90103, PT::NBG_PassType_ClickOnUI_Exclusive, "fixture/btnFar", 5, false},
        {"a target under a top layer", 90104, PT::NBG_PassType_ClickOnUI, "fixture/btnB", 5, false},
        {"a step of a state that is not active", 90105, PT::NBG_PassType_ClickOnUI_Exclusive, "fixture/btnA", 7, false},
        {"a scene object no camera shows", 90106, PT::NBG_PassType_ClickOnObj_Exclusive, "sceneBox", 5, false},
        {"an exclusive target under the top layer", 90107, PT::NBG_PassType_ClickOnUI_Exclusive, "fixture/btnB", 5,
         true},
        {"a talk", 90108, PT::NBG_PassType_ClickAnywhere_Exclusive, "fixture/btnA", 5, true},
    };
    engine::GameObject::Create("sceneBox");
    const int bound = static_cast<int>(NewbieGuideMgr::kUnreachableSeconds * 60.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        Guide().InitNBG(c.gid, {Row(c.gid, c.passType, c.target, c.passType == 5 ? 9001 : 0, c.state)});
        Guide().ActiveGuides(c.gid);
        ASSERT_TRUE(Guide().IsDoingGuide());
        Pump(bound - 30);
        EXPECT_TRUE(Guide().IsDoingGuide()) << "the wait is bounded, not short";
        EXPECT_TRUE(TheClock().Pause());
        Pump(60);
        EXPECT_EQ(Guide().IsDoingGuide(), c.reachable);
        EXPECT_EQ(TheClock().Pause(), c.reachable);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.reachable ? 0 : 1);
        EXPECT_FALSE(Guide().IsGuideDone(c.gid));
        if (c.reachable) {
            Guide().FinishCurrentGuide();
            Guide().HideCurrentGuides();
            Guide().ActiveIndex = -1;
            Guide().CurrentNewbieGuideGid = 0;
            Pump(2);
            continue;
        }
        Pump(2);
        EXPECT_FALSE(OverlayOpen());
        Guide().ActiveGuides(c.gid);
        EXPECT_FALSE(Guide().IsDoingGuide()) << "a chapter given up does not come back in this run";
    }
}

TEST_F(NewbieGuideMgrTest, UIGuidesStartByFrameTabAndLevelAndOnceOnlyGuidesNeedTheirMark) {
    auto ui = [](int gid, int tab, int level) {
        auto r = Row(gid, PT::NBG_PassType_ClickOnUI, "btnA");
        r->active4UI = true;
        r->frameID = 5;
        r->tabID = tab;
        r->cafeLevel = level;
        return r;
    };
    Guide().InitNBG(90010, {ui(90010, 1, 3)});
    Guide().InitNBG(90011, {ui(90011, 1, 0)});
    auto again = Row(90012, PT::NBG_PassType_ClickOnUI, "btnA");
    again->bOnlyOnce = false;
    Guide().InitNBG(90012, {again});
    EXPECT_EQ(Guide().GuideIds(), (std::vector<int32_t>{90010, 90011, 90012}));

    EXPECT_FALSE(Guide().Check2ActivateGuide(0, 1));
    EXPECT_FALSE(Guide().Check2ActivateGuide(5, 2));
    // Level 1: the level-3 guide is skipped and the next one in build order starts.
    EXPECT_TRUE(Guide().Check2ActivateGuide(5, 1));
    EXPECT_EQ(Guide().CurrentNewbieGuideGid, 90011);
    EXPECT_TRUE(Guide().Check2ActivateGuide(5, 1)) << "the running step belongs to this tab";
    EXPECT_FALSE(Guide().Check2ActivateGuide(5, 0));
    Tap("fixture/btnA");
    EXPECT_TRUE(Guide().IsGuideDone(90011));

    Player().NBGStatusDic.Set(90012, true);
    EXPECT_FALSE(Guide().IsGuideDone(90012)) << "a guide that is not once-only is never done";
    EXPECT_FALSE(Guide().IsGuideDone(77777));
    Guide().bEnable = false;
    Guide().ActiveGuides(90012);
    EXPECT_FALSE(Guide().IsDoingGuide());
}

TEST_F(NewbieGuideMgrTest, ADoneGuideSurvivesSaveAndLoadAndDoesNotRunAgain) {
    Guide().InitNBG(90020, {Row(90020, PT::NBG_PassType_ClickOnUI, "btnA")});
    Guide().ActiveGuides(90020);
    Tap("fixture/btnA");
    ASSERT_TRUE(Guide().IsGuideDone(90020));

    testplayer::FieldsOf(testplayer::Service()).gameTimeSaved = GameTime::New();
    ASSERT_TRUE(SaveLoadMgr::SaveUserData(0));
    ASSERT_TRUE(SaveLoadMgr::SaveGameTime(0));
    Frames(1);  // saves asked for in a frame are written at its end
    Player().NBGStatusDic.SetNull();
    ASSERT_FALSE(Guide().IsGuideDone(90020));
    int32_t err = -1;
    ASSERT_TRUE(SaveLoadMgr::LoadUserData(0, err)) << err;
    EXPECT_TRUE(Guide().IsGuideDone(90020));
    Guide().ActiveGuides(90020);
    EXPECT_FALSE(Guide().IsDoingGuide());
}

TEST_F(NewbieGuideMgrTest, FinishingSpecialGuidesMarksTheTrioAndPaysTheHelpBonus) {
    for (int gid : {53202, 52046}) Guide().InitNBG(gid, {Row(gid, PT::NBG_PassType_ClickOnUI, "btnA")});
    Guide().ActiveGuides(53202);
    Tap("fixture/btnA");
    for (int gid : {53201, 53202, 53203}) EXPECT_TRUE(*Player().NBGStatusDic.Find(gid)) << gid;

    const int64_t cash = testplayer::Company().cash;
    Guide().ActiveGuides(52046);
    Tap("fixture/btnA");
    EXPECT_EQ(testplayer::Company().cash, cash + 5000);
    EXPECT_TRUE(UITestUtil::CommonDialogOpen());
}

}  // namespace

// A scene target without a widget gets a clear window of 100 by 100, or 600 by 200 when
// it is the drag area; a widget target gets its own size.
TEST_F(NewbieGuideMgrTest, TheClearWindowOfASceneTargetIsWideOnlyForTheDragArea) {
    engine::GameObject::Create("dragArea");
    engine::GameObject::Create("sceneBox");
    Guide().InitNBG(90050,
                    {Row(90050, PT::NBG_PassType_ClickOnObj_Exclusive, "dragArea"),
                     Row(90050, PT::NBG_PassType_ClickOnObj_Exclusive, "sceneBox"),
                     Row(90050, PT::NBG_PassType_ClickOnUI, "fixture/btnA")});
    Guide().ActiveGuides(90050);
    struct Case {
        const char* target;
        float w, h;
    };
    for (const Case& c : {Case{"dragArea", 600.0f, 200.0f}, Case{"sceneBox", 100.0f, 100.0f}}) {
        SCOPED_TRACE(c.target);
        Pump(2);
        ASSERT_TRUE(OverlayOpen());
        auto* view = NBGuideFrame::Instance->Root()->GetComponent<NBGuideWrapper>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(NBGuideFrame::Instance->TargetTrans(), engine::GameObject::FindInScene(c.target));
        EXPECT_FLOAT_EQ(view->targetSize.x, c.w);
        EXPECT_FLOAT_EQ(view->targetSize.y, c.h);
        EXPECT_TRUE(Guide().CheckNewBieGuide(c.target));
    }
    Pump(2);
    auto* view = NBGuideFrame::Instance->Root()->GetComponent<NBGuideWrapper>();
    auto* widget = panel->Find("btnA")->GetComponent<engine::UIWidget>();
    ASSERT_NE(widget, nullptr);
    EXPECT_FLOAT_EQ(view->targetSize.x, static_cast<float>(widget->width()));
    EXPECT_FLOAT_EQ(view->targetSize.y, static_cast<float>(widget->height()));
    Guide().FinishCurrentGuide();
}

TEST_F(NewbieGuideMgrTest, AStepOnAWidgetDeepInItsScreenPassesByATapOnIt) {
    // Named by its path below the UI root, as the guide table names the main screen's folding bar.
    auto* group = engine::GameObject::Create("bar", panel);
    auto* b = engine::GameObject::Create("btnDeep", group);
    b->transform()->SetLocalPosition(engine::Vector3(0.0f, -300.0f, 0.0f));
    auto* w = b->AddComponent<engine::UIWidget>();
    w->SetWidth(120);
    w->SetHeight(80);
    b->AddComponent<engine::BoxCollider>();
    b->AddComponent<NBGResponder>();
    Guide().InitNBG(90060,
                    {Row(90060, PT::NBG_PassType_ClickOnUI_Exclusive, "fixture/bar/btnDeep"),
                     Row(90060, PT::NBG_PassType_ClickOnUI_Exclusive, "btnB")});
    Guide().ActiveGuides(90060);
    Pump(2);
    ASSERT_EQ(Guide().ActiveIndex, 0);
    Tap("fixture/bar/btnDeep");
    EXPECT_EQ(Guide().ActiveIndex, 1) << "the tap on the nested target did not pass its step";
}

// Top layers (panels of depth 100 and up: the overlay, dialogs) keep their touches while an exclusive step locks the rest.
TEST_F(NewbieGuideMgrTest, AnExclusiveStepLocksTheButtonsOfPanelsBelowDepthOneHundred) {
    struct Case {
        int depth;
        bool locked;
    };
    const Case cases[] = {{0, true}, {99, true}, {100, false}, {101, false}};
    std::vector<engine::BoxCollider*> buttons;
    for (const Case& c : cases) {
        auto* layer = engine::GameObject::Create("layer" + std::to_string(c.depth), uiRoot);
        layer->AddComponent<engine::UIPanel>()->depth = c.depth;
        auto* b = engine::GameObject::Create("btn", layer);
        buttons.push_back(b->AddComponent<engine::BoxCollider>());
    }
    Guide().InitNBG(90040, {Row(90040, PT::NBG_PassType_ClickOnUI_Exclusive, "btnA")});
    Guide().ActiveGuides(90040);
    Pump();
    for (size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(!buttons[i]->enabled(), cases[i].locked) << "a panel of depth " << cases[i].depth;
    Guide().FinishCurrentGuide();
    for (size_t i = 0; i < buttons.size(); ++i)
        EXPECT_TRUE(buttons[i]->enabled()) << "the step's end switches depth " << cases[i].depth << " on again";
}

// A step that asks for a main-screen tab passes at once when that tab is already the selected one.
TEST_F(NewbieGuideMgrTest, AMainScreenTabStepPassesAtOnceWhenItsTabIsSelected) {
    auto built = GUIFrameFact::BuildFrame<GUIFrame>(GUIFrameID::MainUIFrame);
    GUIFrame* main = Gui().GetFrame(GUIFrameID::MainUIFrame);
    ASSERT_NE(main, nullptr);
    struct Case {
        const char* target;  // the tab's number, counted from 1, at index 6
        int tab;  // the step's tab and the selected one
        bool passed;
    };
    const Case cases[] = {{"mf_tab2", 1, true}, {"mf_tab1", 1, false}, {"mf_tab1", 0, true}, {"mf_tab3", 1, false}};
    int gid = 90050;
    for (const Case& c : cases) {
        ++gid;
        auto tab = Row(gid, PT::NBG_PassType_ClickOnUI, c.target);
        tab->frameID = GUIFrameID::MainUIFrame;
        tab->tabID = c.tab;
        main->CurrentTabIdx(c.tab);
        Guide().InitNBG(gid, {tab, Row(gid, PT::NBG_PassType_ClickOnUI, "btnA")});
        Guide().ActiveGuides(gid);
        EXPECT_EQ(Guide().ActiveIndex, c.passed ? 1 : 0) << c.target << " on tab " << c.tab;
        Guide().FinishCurrentGuide();
        Guide().CurrentNewbieGuideList.reset();  // the next case starts its guide afresh
        Guide().ActiveIndex = -1;
        Pump(2);
    }
}
