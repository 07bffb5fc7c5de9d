/*
 * Lets guide tests run against the shipped frames without the full game. SetUp extends the base
 * fixture with preferences, strings, game states, player data and a UI root, then adds three
 * buttons for guides to point at. A test describes a guide with Row and its dialogue with
 * Scenarios, then drives it with Tap and Pump. Game services are reached through App, so the
 * accessors are usable only between SetUp and TearDown.
 */
#pragma once
// The guide's screens on their shipped templates, a logged-in player, a clock,
// the airport state active, and a small widget panel under "UI Root" whose
// buttons a guide can name; guides and scenarios are built per test.
#include "gui/GuiFixture.h"
#include "support/PlayerAccess.h"
#include "support/UITestUtil.h"

#include "app/Clock.h"
#include "app/GameState.h"
#include "app/GameStateMgr.h"
#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "design/GuideDetailConf.h"
#include "design/PBScenarioConf.h"
#include "gui/GUIFrameFact.h"
#include "gui/GUIFrameID.h"
#include "gui/GuiAssetRegister.h"
#include "gui/QuickMsgItem.h"
#include "gui/UIUtil.h"
#include "gui/guide/NBGuideFrame.h"
#include "gui/guide/NPCDialogFrame.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "gui/guide/ScenarioFrame.h"
#include "model/DataSysFact.h"
#include "model/DataSysMgr.h"
#include "model/PBViewUser.h"
#include "save/SaveLoadMgr.h"
#include "screens/ScreenTypes.h"

#include "engine/core/Prefs.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <string>
#include <vector>

class GuideTest : public GuiTest {
protected:
    // Adds nothing to GameState but a constructor, so switching states in a test runs no
    // screen-specific code.
    class PlainState : public GameState {
    public:
        using GameState::GameState;
    };

    void SetUp() override {
        GuiTest::SetUp();
        engine::Prefs::SetCurrent(std::make_shared<engine::Prefs>());
        // Has to precede the string loading and the frame building below, so that both work from
        // the shipped content.
        UseShippedScreens();
        strings = std::make_unique<StringResMgr>();
        strings->InitStringConfByJson();
        App::Instance()->clock = std::make_unique<Clock>();
        Game& g = *App::Game();
        g.gameStMgr = std::make_unique<GameStateMgr>();
        // State 5 is made current below and is also Row's default gameStateId, so a default row
        // belongs to the active state; 7 is a second state to switch to.
        for (int id : {5, 7}) g.gameStMgr->Register(std::make_unique<PlainState>(id));
        g.gameStMgr->SwitchTo(5, nullptr);
        DataSysFact::Build(*g.dataControl);
        engine::UIRoot::SetScreenSize(720, 1280);
        engine::UICamera::ResetInput();
        // Tap puts this exact name in front of its paths, so the two must change together.
        uiRoot = engine::GameObject::Create("UI Root");
        // Kept equal to the screen height set above.
        uiRoot->AddComponent<engine::UIRoot>()->manualHeight = 1280;
        UITestUtil::EnsureUIRoot();  // the services' component types
        UIUtil::ResetState();
        auto b1 = GUIFrameFact::BuildFrame<NBGuideFrame>(GUIFrameID::NBGuideFrame);
        auto b2 = GUIFrameFact::BuildFrame<NPCDialogFrame>(GUIFrameID::NPCDialogFrame);
        auto b3 = GUIFrameFact::BuildFrame<ScenarioFrame>(GUIFrameID::ScenarioFrame);
        // Buttons are children of this object, so btnA is "fixture/btnA" to Tap.
        panel = engine::GameObject::Create("fixture", uiRoot);
        for (const char* name : {"btnA", "btnB", "btnC"}) AddButton(name);
    }
    void TearDown() override {
        engine::UICamera::ResetInput();
        strings.reset();
        GuiTest::TearDown();
        // Cleared only after the base teardown, so the preferences are still there while the App
        // is destroyed.
        engine::Prefs::SetCurrent(nullptr);
    }

    // A message button at its own spot of the panel.
    engine::GameObject* AddButton(const std::string& name) {
        auto* b = engine::GameObject::Create(name, panel);
        // The new button is already counted in childCount, so the first gets x = -200 + 200 * 1 =
        // 0, the second 200 and the third 400. At 120 wide, neighbours stay 80 apart.
        b->transform()->SetLocalPosition(engine::Vector3(-200.0f + 200.0f * panel->childCount(), 0.0f, 0.0f));
        auto* w = b->AddComponent<engine::UIWidget>();
        w->SetWidth(120);
        w->SetHeight(80);
        b->AddComponent<engine::BoxCollider>();
        b->AddComponent<QuickMsgItem>()->msgname = "Fixture" + name + "Msg";
        return b;
    }
    // The button must already exist on the panel, because the result of Find is used unchecked.
    engine::BoxCollider* Collider(const std::string& name) {
        return panel->Find(name)->GetComponent<engine::BoxCollider>();
    }
    // One guide row.
    static std::shared_ptr<GuideDetailConf> Row(int gid, int passType, std::string target, int scenario = 0,
                                                int state = 5, std::string drag = "") {
        auto r = std::make_shared<GuideDetailConf>();
        r->guideGid = gid;
        r->passType = passType;
        r->nameTarget1 = std::move(target);
        r->nameTarget2 = std::move(drag);
        r->scenarioId = scenario;
        r->gameStateId = state;
        // Both flags are true in every row made here; a test that needs otherwise changes the
        // returned row before using it.
        r->bOnlyOnce = true;
        r->bDarkScreen = true;
        return r;
    }
    // Scenario lines: pk, serial index, text key, dialog type.
    void Scenarios(const std::vector<std::tuple<int, int, std::string, int>>& rows) {
        ScenarioConfigManager::Lines lines;
        for (const auto& [pk, idx, key, type] : rows) {
            auto l = std::make_shared<PBScenarioConf>();
            l->pk = pk;
            l->serialIndex = idx;
            l->localization = key;
            l->dialogType = type;
            // Role and side are the same for every line; only the four tuple values vary.
            l->roleId = 1;
            l->leftSide = 1;
            lines.push_back(l);
        }
        App::Game()->GDHolder()->ScenarioConfMgr.ParseConfig(lines);
    }
    NewbieGuideMgr& Guide() { return *App::Game()->NewbieGuideMgr(); }
    Clock& TheClock() { return *App::TimeClock(); }
    PBViewUser& Player() { return testplayer::Record(); }
    // The frame loop's part that the guide lives in: the pump, the guide's step, an engine frame.
    void Pump(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Screens update before the guide, so the guide's step sees this round's screens, and
            // the engine frame then runs on what both have changed.
            Gui().Update();
            Guide().Update();
            Frames(1);
        }
    }
    // Pumps once before returning, so the guide has had a step to react to the tap. The returned
    // object was found before that pump.
    engine::GameObject* Tap(const std::string& pathUnderRoot) {
        engine::GameObject* hit = engine::UICamera::TapPath("UI Root/" + pathUnderRoot);
        Pump();
        return hit;
    }
    bool OverlayOpen() { return Gui().IsOpen(GUIFrameID::NBGuideFrame); }

    std::unique_ptr<StringResMgr> strings;
    // Plain pointers that the fixture never deletes; they are set in SetUp and not meant for use
    // after TearDown.
    engine::GameObject* uiRoot = nullptr;
    engine::GameObject* panel = nullptr;
};
