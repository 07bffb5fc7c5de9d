// What the guide overlay shows of a step on its shipped template: the mask's
// clear window on the target of a dark step, the shine on the target, the
// finger on tap steps, and the speakers' portraits in both talk views.
#include "GuideFixture.h"

#include "design/PeopleConfig.h"
#include "gui/guide/NBGuideWrapper.h"
#include "gui/guide/NPCDialogWrapper.h"
#include "gui/guide/NewbieGuidePassType.h"

#include "gui/widgets/KeepLayer.h"
#include "gui/guide/GuideCamera.h"
#include "gui/widgets/SwitchScreenClip.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

#include <gtest/gtest.h>

namespace {
using PT = NewbieGuidePassType;

class GuideOverlayTest : public GuideTest {
protected:
    NBGuideWrapper* View() {
        return NBGuideFrame::Instance && NBGuideFrame::Instance->Root()
            ? NBGuideFrame::Instance->Root()->GetComponent<NBGuideWrapper>()
            : nullptr;
    }
    engine::UITexture* Mask() {
        NBGuideWrapper* v = View();
        return v && v->BgMask.Get() ? v->BgMask.Get()->GetComponent<engine::UITexture>() : nullptr;
    }
    glm::vec4 ClearWindow() {
        engine::UITexture* m = Mask();
        return m && m->drawMaterial() ? m->drawMaterial()->GetVector("_ClipRect") : glm::vec4(-1.0f);
    }
    engine::GameObject* Shine(const std::string& target) {
        engine::GameObject* t = panel->Find(target);
        for (int32_t i = 0; i < t->childCount(); ++i)
            if (t->GetChild(i)->name().rfind("fx_ui_shine", 0) == 0) return t->GetChild(i);
        return nullptr;
    }
};

TEST_F(GuideOverlayTest, ADarkStepOpensTheClearWindowOnItsTargetAndALightOneLeavesTheMaskClear) {
    auto dark = Row(60001, PT::NBG_PassType_ClickOnUI_Exclusive, "btnB");
    auto light = Row(60001, PT::NBG_PassType_ClickOnUI_Exclusive, "btnA");
    light->bDarkScreen = false;
    Guide().InitNBG(60001, {dark, light});
    Guide().ActiveGuides(60001);
    Pump(60);  // the window's move takes a third of a second
    ASSERT_TRUE(OverlayOpen());
    // btnB stands at (200, 0) in the root, 120 x 80; the window adds the padding of 24 and
    // is measured in the mask's 2160 x 3840 from its lower-left corner.
    const glm::vec4 w = ClearWindow();
    EXPECT_NEAR(w.x, (200.0f - 72.0f) / 2160.0f + 0.5f, 1e-4f);
    EXPECT_NEAR(w.y, (0.0f - 52.0f) / 3840.0f + 0.5f, 1e-4f);
    EXPECT_NEAR(w.z, 144.0f / 2160.0f, 1e-4f);
    EXPECT_NEAR(w.w, 104.0f / 3840.0f, 1e-4f);

    Tap("fixture/btnB");
    Pump(60);
    ASSERT_TRUE(OverlayOpen());
    const glm::vec4 clear = ClearWindow();
    EXPECT_EQ(clear, glm::vec4(0.0f, 0.0f, 1.0f, 1.0f)) << "a light step keeps the template's clear mask";
}

TEST_F(GuideOverlayTest, TheTargetShinesAndTapStepsShowTheFingerOnIt) {
    panel->Find("btnC")->GetComponent<engine::UIWidget>()->SetWidth(40);
    Guide().InitNBG(
        60002,
        {Row(60002, PT::NBG_PassType_ClickOnUI, "btnC"), Row(60002, PT::NBG_PassType_ClickAnywhere_Exclusive, "btnA")});
    Guide().ActiveGuides(60002);
    Pump(3);
    ASSERT_TRUE(OverlayOpen());
    engine::GameObject* shine = Shine("btnC");
    ASSERT_NE(shine, nullptr);
    ASSERT_NE(shine->GetComponent<KeepLayer>(), nullptr);
    EXPECT_EQ(shine->GetComponent<KeepLayer>()->layerId, 8);
    EXPECT_EQ(shine->transform()->localPosition(), engine::Vector3(0.0f));
    // Its glow is as wide as the start size min(sqrt(40 / 250), 0.5) = 0.4 at 500 units each.
    std::vector<engine::UISprite*> glows;
    shine->GetComponentsInChildren<engine::UISprite>(glows);
    ASSERT_FALSE(glows.empty());
    EXPECT_EQ(glows[0]->width(), 200);
    // The finger rests just below and right of the target's centre (400, 0).
    engine::UISprite* finger = View()->ClickHint.Get();
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(finger->gameObject()->activeSelf());
    const engine::Vector3 at = finger->transform()->localPosition();
    EXPECT_NEAR(at.x, 434.0f, 16.0f);
    EXPECT_NEAR(at.y, -44.0f, 16.0f);

    // The next step is a tap anywhere: no finger, and the old target's shine went with the old view.
    Tap("fixture/btnC");
    Pump(3);
    ASSERT_TRUE(OverlayOpen());
    EXPECT_FALSE(View()->ClickHint.Get()->gameObject()->activeSelf());
    EXPECT_EQ(Shine("btnC"), nullptr);
}

// A scene target is shown where its camera puts it on the screen, in the UI root's units with
// z 0: the engine's main camera, or without one the camera of the state the step runs in.
TEST_F(GuideOverlayTest, ASceneTargetGetsItsFingerAndClearWindowAtItsScreenPoint) {
    auto* airportCam = engine::GameObject::Create("Main Camera");
    airportCam->transform()->SetPosition(engine::Vector3(0.0f, 20.0f, -20.0f));
    airportCam->transform()->SetEulerAngles(engine::Vector3(45.0f, 0.0f, 0.0f));
    airportCam->AddComponent<engine::Camera>()->orthographic = true;
    auto* mapCam = engine::GameObject::Create("map camera");
    mapCam->transform()->SetPosition(engine::Vector3(0.0f, 9.0f, 0.0f));
    mapCam->transform()->SetEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
    mapCam->AddComponent<engine::Camera>()->fieldOfView = 80.0f;
    GuideCamera::SetStateCameraLookup(
        [mapCam](int state) { return state == 7 ? mapCam->GetComponent<engine::Camera>() : nullptr; });
    auto* desk = engine::GameObject::Create("desk");
    desk->transform()->SetPosition(engine::Vector3(1.5f, 0.0f, 1.0f));
    auto* city = engine::GameObject::Create("city");
    city->transform()->SetPosition(engine::Vector3(2.0f, 0.0f, -1.5f));
    city->AddComponent<engine::SpriteRenderer>()->size = engine::Vector2(1.5f, 0.8f);
    struct Case {
        const char* name;
        const char* target;
        int state;
        bool mainTagged;
        engine::GameObject* cam;
        engine::Vector2 size;
    } cases[] = {
        {"the main camera", "desk", 5, true, airportCam, {100.0f, 100.0f}},
        {"the world map's camera, without a main one", "city", 7, false, mapCam, {150.0f, 80.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        airportCam->SetTag(c.mainTagged ? "MainCamera" : "Untagged");
        App::Game()->GameStateMgr()->SwitchTo(c.state, nullptr);
        const int gid = 60010 + c.state;
        Guide().InitNBG(gid, {Row(gid, PT::NBG_PassType_ClickOnObj_Exclusive, c.target, 0, c.state)});
        Guide().ActiveGuides(gid);
        Pump(60);
        ASSERT_TRUE(OverlayOpen());
        // Where the camera shows the object, as the screen's 720 x 1280 pixels map to the UI root's.
        const engine::Vector3 s = c.cam->GetComponent<engine::Camera>()->WorldToScreenPoint(
            engine::GameObject::FindInScene(c.target)->transform()->position());
        const engine::Vector3 ui(s.x - 360.0f, s.y - 640.0f, 0.0f);
        EXPECT_NEAR(View()->targetPos.x, ui.x, 1e-2f);
        EXPECT_NEAR(View()->targetPos.y, ui.y, 1e-2f);
        EXPECT_EQ(View()->targetPos.z, 0.0f);
        EXPECT_EQ(View()->targetSize, c.size);
        // The window's middle is the target (in the mask's 2160 x 3840 from its lower left).
        const glm::vec4 w = ClearWindow();
        EXPECT_NEAR((w.x + w.z / 2.0f - 0.5f) * 2160.0f, ui.x, 0.5f);
        EXPECT_NEAR((w.y + w.w / 2.0f - 0.5f) * 3840.0f, ui.y, 0.5f);
        // The finger rests just below and right of it.
        engine::UISprite* finger = View()->ClickHint.Get();
        ASSERT_TRUE(finger->gameObject()->activeSelf());
        const engine::Vector3 at = finger->transform()->localPosition();
        EXPECT_NEAR(at.x, ui.x + 34.0f, 16.0f);
        EXPECT_NEAR(at.y, ui.y - 44.0f, 16.0f);
        EXPECT_TRUE(Guide().CheckNewBieGuide(c.target));
        Pump(3);
    }
    GuideCamera::SetStateCameraLookup(nullptr);
}

// The tap after a talk's last line ends the step and darkens the whole screen behind it.
TEST_F(GuideOverlayTest, TheEndOfATalkDarkensTheWholeScreen) {
    Scenarios({{7101, 1, "scenario_1001_1", 1}});
    Guide().InitNBG(60020,
                    {Row(60020, PT::NBG_PassType_ClickAnywhere_Exclusive, "fixture/btnA", 7101),
                     Row(60020, PT::NBG_PassType_ClickOnUI_Exclusive, "fixture/btnB")});
    Guide().ActiveGuides(60020);
    Pump(90);  // the line is typed and its window is open on btnA
    ASSERT_TRUE(OverlayOpen());
    engine::Handle<SwitchScreenClip> clip(View()->BgMask.Get()->GetComponent<SwitchScreenClip>());
    ASSERT_TRUE(clip);
    EXPECT_NE(clip->rect_start, (engine::Rect{0.0f, 0.0f, 1.0f, 0.0f}));
    // The typewriter is done: the talk's next line is asked for, and there is none.
    View()->PendingDoNextTalk();
    EXPECT_EQ(Guide().ActiveIndex, 1) << "the talk's end passes the step";
    ASSERT_TRUE(clip) << "the old view goes at the frame's end";
    EXPECT_EQ(clip->rect_start, (engine::Rect{0.0f, 0.0f, 1.0f, 0.0f})) << "and is dark all over";
    EXPECT_FALSE(clip->bStartRectApplied);
}

TEST_F(GuideOverlayTest, PortraitsAreThePeopleRowsPicturesUnderTexturesTest) {
    auto* gd = App::Game()->GDHolder();
    auto person = std::make_shared<PeopleConfig>();
    person->id = 11010;
    gd->peopleConfDic.TryAdd(11010, person);
    ASSERT_NE(gd->GetPeopleConfig(11010), nullptr);
    EXPECT_EQ(NBGuideWrapper::PortraitKey(11010), "Textures/test/staff_11010");
    // The guide shows no picture for a role without a row; the talk screen shows the placeholder.
    EXPECT_EQ(NBGuideWrapper::PortraitKey(1), "");
    EXPECT_EQ(NBGuideWrapper::PortraitKey(-1), "");
    EXPECT_EQ(NPCDialogWrapper::PortraitKey(11010), "Textures/test/staff_11010");
    EXPECT_EQ(NPCDialogWrapper::PortraitKey(1), "Textures/test/staff_0");

    // A talk step whose line is spoken by a person of the tables shows that person.
    ScenarioConfigManager::Lines lines;
    auto l = std::make_shared<PBScenarioConf>();
    l->pk = 7001;
    l->serialIndex = 1;
    l->localization = "scenario_1001_1";
    l->dialogType = 1;
    l->roleId = 11010;
    l->leftSide = 1;
    lines.push_back(l);
    gd->ScenarioConfMgr.ParseConfig(lines);
    Guide().InitNBG(60003, {Row(60003, PT::NBG_PassType_ClickAnywhere_Exclusive, "btnA", 7001)});
    Guide().ActiveGuides(60003);
    Pump(3);
    ASSERT_TRUE(OverlayOpen());
    ASSERT_NE(View()->roleLeft.Get(), nullptr);
    EXPECT_EQ(View()->roleLeft.Get()->mainTexture, "Textures/test/staff_11010");
}

}  // namespace

TEST_F(GuideOverlayTest, TheShineGrowsWithItsTargetUpToItsCapAndStaysOnTheUILayer) {
    // A tap target without a widget: the shine takes the guide's default size of 100.
    engine::GameObject* plain = engine::GameObject::Create("plain", panel);
    plain->transform()->SetLocalPosition(engine::Vector3(0.0f, 300.0f, 0.0f));
    plain->AddComponent<engine::BoxCollider>()->size = engine::Vector3(100.0f, 100.0f, 1.0f);
    struct Case {
        const char* target;
        int width;  // 0: no widget
        int glow;  // min(sqrt(width / 250), 0.5) at 500 units
    };
    const Case cases[] = {{"btnC", 40, 200}, {"btnB", 60, 245}, {"btnA", 250, 250}, {"plain", 0, 250}};
    std::vector<std::shared_ptr<GuideDetailConf>> rows;
    for (const Case& c : cases) {
        if (c.width > 0) panel->Find(c.target)->GetComponent<engine::UIWidget>()->SetWidth(c.width);
        rows.push_back(Row(60005, PT::NBG_PassType_ClickOnUI, c.target));
    }
    Guide().InitNBG(60005, rows);
    Guide().ActiveGuides(60005);
    for (const Case& c : cases) {
        Pump(3);
        ASSERT_TRUE(OverlayOpen()) << c.target;
        engine::GameObject* shine = Shine(c.target);
        ASSERT_NE(shine, nullptr) << c.target;
        ASSERT_NE(shine->GetComponent<KeepLayer>(), nullptr);
        EXPECT_EQ(shine->GetComponent<KeepLayer>()->layerId, 8) << c.target;
        std::vector<engine::UISprite*> glows;
        shine->GetComponentsInChildren<engine::UISprite>(glows);
        ASSERT_FALSE(glows.empty());
        EXPECT_EQ(glows[0]->width(), c.glow) << c.target << " " << c.width << " wide";
        Tap(std::string("fixture/") + c.target);
    }
}

TEST_F(GuideOverlayTest, ATalkLineShowsItsSpeakersPortraitOnlyOnTheLeftBelowSideTwo) {
    auto* gd = App::Game()->GDHolder();
    auto person = std::make_shared<PeopleConfig>();
    person->id = 11010;
    gd->peopleConfDic.TryAdd(11010, person);
    struct Case {
        int side;
        bool left;
    };
    const Case cases[] = {{1, true}, {2, false}, {0, true}, {3, false}};
    ScenarioConfigManager::Lines lines;
    int serial = 0;
    for (const Case& c : cases) {
        auto l = std::make_shared<PBScenarioConf>();
        l->pk = 7002;
        l->serialIndex = ++serial;
        l->localization = "scenario_1001_1";
        l->dialogType = 1;
        l->roleId = 11010;
        l->leftSide = c.side;
        lines.push_back(l);
    }
    gd->ScenarioConfMgr.ParseConfig(lines);
    Guide().InitNBG(60006, {Row(60006, PT::NBG_PassType_ClickAnywhere_Exclusive, "btnA", 7002)});
    Guide().ActiveGuides(60006);
    Pump(3);
    ASSERT_TRUE(OverlayOpen());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        ASSERT_EQ(View()->currentDialogIndex, &c - cases + 1);
        EXPECT_EQ(View()->roleLeft.Get()->mainTexture, c.left ? "Textures/test/staff_11010" : "");
        // The next line: a tap finishes the typing, the next one goes on.
        View()->roleLeft.Get()->mainTexture = "";
        const int line = View()->currentDialogIndex;
        for (int tap = 0; tap < 4 && OverlayOpen() && View()->currentDialogIndex == line; ++tap) {
            Tap("NBGuideUI(Clone)/BgMask");
            Pump(20);
        }
    }
}
