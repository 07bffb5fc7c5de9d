#include "SceneCameraFixture.h"

#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "scene/proto/DraggableObj.h"
#include "scene/BenchObj.h"
#include "scene/input/BattleOperationMgr.h"
#include "scene/input/BuildOperationMgr.h"
#include "scene/input/MapOperationMgr.h"
#include "scene/input/MapTouchListener.h"
#include "screens/routes/ObjDetailFrame.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

class OperationMgrTest : public SceneCameraTest {
protected:
    void SetUp() override {
        SceneCameraTest::SetUp();
        game().GUIFrameMgr()->Register(std::make_unique<ObjDetailFrame>());
        company().currentLevel = 2;  // past the first level, the facilities' buttons show
    }
    void Tap(engine::Vector2 at) {
        engine::Input::BeginTouch(0, at);
        Frame();
        engine::Input::EndTouch(0, at);
        Frame();
    }
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
        engine::Input::BeginTouch(0, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            engine::Input::MoveTouch(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        engine::Input::EndTouch(0, to);
        Frame();
    }
    engine::Vector2 ScreenOf(const engine::Vector3& w) {
        const engine::Vector3 s = gameCam().WorldToScreenPoint(w);
        return {s.x, s.y};
    }
    // A check-in desk whose collider sits on a part, as the templates build them.
    passengerProcessorObj* Desk(engine::Vector3 at) {
        auto* desk = Facility("desk", at, 2);
        auto* body = engine::GameObject::Create("body", desk->gameObject());
        body->SetLayer(0);
        body->transform()->SetPosition(at + engine::Vector3(0.0f, 0.5f, 0.0f));
        body->AddComponent<engine::BoxCollider>()->size = engine::Vector3(2.0f, 1.0f, 1.0f);
        return desk;
    }
    bool DetailOpen() { return game().GUIFrameMgr()->IsActive(GUIFrameID::ObjDetailFrame); }
};

TEST_F(OperationMgrTest, BuildOperationMgrTapOnAFacilityGlidesToItAndOpensItsDetailAfterTheDelay) {
    const engine::Vector3 at(4.0f, 0.0f, 6.0f);
    auto* desk = Desk(at);
    game().LogicSceneMgr()->SetOpMgr(std::make_unique<BuildOperationMgr>());
    Tap(ScreenOf(at + engine::Vector3(0.0f, 0.5f, 0.0f)));
    EXPECT_FALSE(DetailOpen()) << "the click waits 0.2 s";
    EXPECT_FALSE(ai().AutoMoveFlag);
    Frame(13);  // just past 0.2 s
    EXPECT_TRUE(DetailOpen());
    EXPECT_EQ(ObjDetailFrame::Instance->myObj.Get(), desk) << "the detail shows the tapped facility";
    EXPECT_TRUE(ai().AutoMoveFlag) << "the camera glides to the facility";
    Frame(60);
    EXPECT_FALSE(ai().AutoMoveFlag);
    EXPECT_LT(glm::length(ai().GetCameraLookAt() - at), 1e-3f);
    EXPECT_FLOAT_EQ(gameCam().OrthographicSize(), 5.0f);
}

// Closing the detail plays the focus backwards: the camera stands and sees as before the tap.
TEST_F(OperationMgrTest, ObjDetailFrameCloseReturnsTheCameraToWhereItWasBeforeTheTap) {
    const engine::Vector3 at(4.0f, 0.0f, 6.0f);
    Desk(at);
    game().LogicSceneMgr()->SetOpMgr(std::make_unique<BuildOperationMgr>());
    auto pump = [&](int n) {
        for (int i = 0; i < n; ++i) {
            game().GUIFrameMgr()->Update();
            Frame();
        }
    };
    pump(2);
    const engine::Vector3 before = gameCam().Position();
    const float sizeBefore = gameCam().OrthographicSize();
    Tap(ScreenOf(at + engine::Vector3(0.0f, 0.5f, 0.0f)));
    pump(80);
    ASSERT_TRUE(ObjDetailFrame::Instance->IsActive());
    ASSERT_GT(glm::length(gameCam().Position() - before), 1.0f);
    game().GUIFrameMgr()->GUIMsgMgr()->SendMsg("CloseMsg");
    pump(80);
    EXPECT_FALSE(DetailOpen());
    EXPECT_FALSE(ai().AutoMoveFlag);
    EXPECT_LT(glm::length(gameCam().Position() - before), 1e-3f);
    EXPECT_FLOAT_EQ(gameCam().OrthographicSize(), sizeBefore);
}

TEST_F(OperationMgrTest, BuildOperationMgrTapWithoutGroundUnderTheCameraCentreOpensNothing) {
    const engine::Vector3 at(4.0f, 0.0f, 6.0f);
    Desk(at);
    engine::GameObject::FindInScene("ground")->SetLayer(0);
    game().LogicSceneMgr()->SetOpMgr(std::make_unique<BuildOperationMgr>());
    Tap(ScreenOf(at + engine::Vector3(0.0f, 0.5f, 0.0f)));
    Frame(30);
    EXPECT_FALSE(DetailOpen()) << "with nowhere to glide from, the tap is dropped whole";
    EXPECT_FALSE(ai().AutoMoveFlag);
    EXPECT_FALSE(ObjDetailFrame::Instance->myObj);
}

TEST_F(OperationMgrTest, BuildOperationMgrTapsThatReachNoFacilityDoNothing) {
    Desk(engine::Vector3(4.0f, 0.0f, 6.0f));
    game().LogicSceneMgr()->SetOpMgr(std::make_unique<BuildOperationMgr>());
    struct Case {
        const char* name;
        std::string widgetTag;  // "" none; else a widget at the screen centre with this tag
        engine::Vector3 at;
    } cases[] = {
        {"empty ground", "", {-6.0f, 0.0f, -3.0f}},
        {"a screen's button over the facility", "Untagged", {0.0f, 0.5f, 0.0f}},
        {"a click preventer over the facility", "ClickPreventer", {0.0f, 0.5f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* w = nullptr;
        engine::Vector3 target = c.at;
        if (!c.widgetTag.empty()) {
            w = Widget(c.widgetTag);
            // Put the facility under the screen centre.
            target = ai().GetCameraLookAt() + engine::Vector3(0.0f, 0.5f, 0.0f);
            engine::GameObject::FindInScene("desk")->transform()->SetPosition(target -
                                                                              engine::Vector3(0.0f, 0.5f, 0.0f));
            engine::GameObject::FindInScene("desk/body")->transform()->SetPosition(target);
        }
        Tap(ScreenOf(target));
        Frame(30);
        EXPECT_FALSE(DetailOpen());
        EXPECT_FALSE(ai().AutoMoveFlag);
        if (w) engine::Object::DestroyImmediate(w);
    }
    // The route list open: the screens refuse scene taps.
    auto* desk = engine::GameObject::FindInScene("desk");
    desk->transform()->SetPosition(engine::Vector3(4.0f, 0.0f, 6.0f));
    engine::GameObject::FindInScene("desk/body")->transform()->SetPosition(engine::Vector3(4.0f, 0.5f, 6.0f));
    game().GUIFrameMgr()->Active(GUIFrameID::RouteFrame);
    Frame(2);
    Tap(ScreenOf(engine::Vector3(4.0f, 0.5f, 6.0f)));
    Frame(30);
    EXPECT_FALSE(DetailOpen());
    EXPECT_FALSE(ai().AutoMoveFlag);
    game().GUIFrameMgr()->DeActive(GUIFrameID::RouteFrame);
    Frame(2);

    // With the main screen open (scene touches pass under its widgets), a drag that starts over a
    // click preventer still pans.
    Widget("ClickPreventer");
    InputManager::ForceUIPenerate = true;
    const engine::Vector3 before = gameCam().Position();
    Drag({540.0f, 960.0f}, {540.0f, 760.0f}, 4);
    Frame(60);
    InputManager::ForceUIPenerate = false;
    EXPECT_GT(glm::length(gameCam().Position() - before), 1.0f);
}

TEST_F(OperationMgrTest, MapOperationMgrDragsMoveTheGroundWithTheFingerUnlessAScreenIsOpen) {
    game().LogicSceneMgr()->SetOpMgr(std::make_unique<MapOperationMgr>());
    const engine::Vector2 from(540.0f, 700.0f), to(640.0f, 700.0f);
    const engine::Vector3 groundFrom = game().LogicSceneMgr()->GetTerrainInsect(from);
    const engine::Vector3 groundTo = game().LogicSceneMgr()->GetTerrainInsect(to);
    // A drag reported once (it just passed the threshold) asks for no movement.
    const engine::Vector3 before = gameCam().Position();
    Drag(from, from + engine::Vector2(25.0f, 0.0f), 1);
    Frame(60);
    EXPECT_LT(glm::length(gameCam().Position() - before), 1e-4f);
    // From the second report on, the camera moves against the finger (the ground follows it), each
    // report re-aiming the pan glide, so at most the finger's ground motion times the pan gain.
    Drag(from, to, 5);
    Frame(120);
    const float most = (groundFrom.x - groundTo.x) * 0.8f * 3.0f;
    const float moved = gameCam().Position().x - before.x;
    EXPECT_LT(moved, -0.5f);
    EXPECT_GE(moved, most - 1e-3f);
    EXPECT_NEAR(gameCam().Position().z, before.z, 1e-3f);

    game().GUIFrameMgr()->Active(GUIFrameID::RouteFrame);
    Frame(2);
    const engine::Vector3 held = gameCam().Position();
    Drag(from, to, 5);
    Frame(60);
    EXPECT_LT(glm::length(gameCam().Position() - held), 1e-4f);
    // Installing another handler releases this one: it hears no more.
    game().LogicSceneMgr()->SetOpMgr(nullptr);
    game().GUIFrameMgr()->DeActive(GUIFrameID::RouteFrame);
    Frame(2);
    Drag(from, to, 5);
    Frame(60);
    EXPECT_LT(glm::length(gameCam().Position() - held), 1e-4f);
}

TEST_F(OperationMgrTest, BattleOperationMgrClearingADragPutsTheDishBack) {
    auto* go = engine::GameObject::Create("dish");
    go->transform()->SetPosition(engine::Vector3(1.0f, 0.0f, 2.0f));
    auto* dish = go->AddComponent<DraggableObj>();
    go->transform()->SetPosition(engine::Vector3(5.0f, 0.0f, 5.0f));
    go->SetLayer(0);
    BattleOperationMgr battle;
    battle.objDragging = dish;
    battle.ClearDishDragging(true, true);
    EXPECT_EQ(go->layer(), 9);
    EXPECT_FALSE(dish->Show());
    EXPECT_EQ(go->transform()->position(), engine::Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_FALSE(battle.objDragging);
}

// On the world map a touch over a widget of the city detail screen leaves the camera alone and is
// told to the screen's listener; with the screen closed the same touch pans and tells nobody.
TEST_F(OperationMgrTest, MapOperationMgrTellsTheCityDetailOfATouchOnItsWidgets) {
    struct Recorder : MapTouchListener {
        std::vector<engine::GameObject*> touched;
        void OnTouchOverCityDetail(engine::GameObject* widget) override { touched.push_back(widget); }
    } recorder;
    MapTouchListener* before = MapTouchListener::Current();
    MapTouchListener::Install(&recorder);
    game().GUIFrameMgr()->Register(std::make_unique<GUIFrame>(GUIFrameID::CityDetailFrame));
    game().LogicSceneMgr()->SetOpMgr(std::make_unique<MapOperationMgr>());
    engine::GameObject* w = Widget();
    InputManager::ForceUIPenerate = true;  // touches reach the scene's handler under widgets
    game().GUIFrameMgr()->Active(GUIFrameID::CityDetailFrame);
    Frame(2);
    Tap(kCentre);
    ASSERT_FALSE(recorder.touched.empty());
    for (engine::GameObject* g : recorder.touched) EXPECT_EQ(g, w);
    // Away from the widget the touch is the camera's.
    const std::size_t told = recorder.touched.size();
    Tap(kCentre + engine::Vector2(400.0f, 600.0f));
    EXPECT_EQ(recorder.touched.size(), told);
    game().GUIFrameMgr()->DeActive(GUIFrameID::CityDetailFrame);
    Frame(2);
    Tap(kCentre);
    EXPECT_EQ(recorder.touched.size(), told) << "no city detail, nobody to tell";
    InputManager::ForceUIPenerate = false;
    MapTouchListener::Install(before);
}

// A bench has no detail screen: a tap opens the build list, for a built bench as for a locked one,
// after the shop's early checks: a screen's widget over the bench, or a screen that takes the tap,
// opens nothing.
TEST_F(OperationMgrTest, ABenchTapOpensTheBuildListAfterTheShopsEarlyChecks) {
    game().GUIFrameMgr()->RegisterFrame(GUIFrameID::AirPortFrame);
    auto* bench = Facility<BenchObj>("bench", engine::Vector3(0.0f), passengerProcessorObj::bench);
    auto* body = engine::GameObject::Create("body", bench->gameObject());
    body->SetLayer(0);
    body->AddComponent<engine::BoxCollider>()->size = engine::Vector3(2.0f, 1.0f, 1.0f);
    game().LogicSceneMgr()->SetOpMgr(std::make_unique<BuildOperationMgr>());
    struct Case {
        const char* name;
        bool locked;
        const char* widgetTag;  // a widget over the bench with this tag, or none
        bool routeListOpen;
        bool opens;
    };
    const Case cases[] = {
        {"built", false, nullptr, false, true},
        {"locked", true, nullptr, false, true},
        {"a screen's button over it", false, "Untagged", false, false},
        {"the route list open", false, nullptr, true, false},
    };
    GUIFrameMgr& frames = *game().GUIFrameMgr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bench->bLocked = c.locked;
        // The bench under the screen centre, where the widget sits.
        const engine::Vector3 at = ai().GetCameraLookAt() + engine::Vector3(0.0f, 0.5f, 0.0f);
        bench->transform()->SetPosition(at - engine::Vector3(0.0f, 0.5f, 0.0f));
        body->transform()->SetPosition(at);
        engine::GameObject* w = c.widgetTag ? Widget(c.widgetTag) : nullptr;
        if (c.routeListOpen) frames.Active(GUIFrameID::RouteFrame);
        Frame(2);
        Tap(ScreenOf(at));
        Frame(30);
        EXPECT_EQ(frames.IsActive(GUIFrameID::AirPortFrame), c.opens);
        EXPECT_FALSE(DetailOpen()) << "a bench has no detail screen";
        frames.DeActive(GUIFrameID::AirPortFrame);
        if (c.routeListOpen) frames.DeActive(GUIFrameID::RouteFrame);
        if (w) engine::Object::DestroyImmediate(w);
        Frame(2);
    }
    // The bench's own click, as the facility-tap guide calls it, makes the same checks: in the
    // frame a screen's button was pressed it opens nothing.
    struct Direct {
        const char* name;
        bool buttonPressed;
        bool opens;
    };
    for (const Direct& d : {Direct{"a button pressed this frame", true, false}, Direct{"no button", false, true}}) {
        SCOPED_TRACE(d.name);
        frames.IsRespondingButtonClick(d.buttonPressed);
        bench->DoClick();
        frames.IsRespondingButtonClick(false);
        EXPECT_EQ(frames.IsActive(GUIFrameID::AirPortFrame), d.opens);
        frames.DeActive(GUIFrameID::AirPortFrame);
        Frame(2);
    }
}
