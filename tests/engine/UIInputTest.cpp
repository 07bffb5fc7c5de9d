#include "UIFixture.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

using namespace engine;

namespace {
// Notes the argument of every "Clicked" call.
class ClickLog : public Component {
public:
    ClickLog() {
        ExposeOperation("Clicked", [this](const Variant& v) { clicks.push_back(v.AsString()); });
    }
    std::vector<std::string> clicks;
};

// A screen 1080 x 1920 under a root 1920 high: one unit is one pixel, origin at the centre.
const char* kScreen = R"({"name": "UIRoot", "components": [{"type": "UIRoot", "props": {"manualHeight": 1920}},
                                                           {"type": "TestClickLog"}],
  "children": [
    {"name": "back", "components": [{"type": "UIPanel", "props": {"depth": 1}}], "children": [
      {"name": "low", "components": [{"type": "UIWidget", "props": {"size": [200, 200], "depth": 10}},
                                     {"type": "BoxCollider"},
                                     {"type": "UIButton", "props": {"onClick": {"call": {"target": "", "op": "Clicked", "arg": "low"}}}}]},
      {"name": "top", "pos": [60, 0], "components": [{"type": "UIWidget", "props": {"size": [40, 40], "depth": 20}},
                                     {"type": "BoxCollider"},
                                     {"type": "UIButton", "props": {"onClick": {"call": {"target": "", "op": "Clicked", "arg": "top"}}}}]}]},
    {"name": "front", "components": [{"type": "UIPanel", "props": {"depth": 2, "clipping": "SoftClip", "clipRegion": [0, 0, 100, 60]}}],
     "children": [
      {"name": "high", "components": [{"type": "UIWidget", "props": {"size": [100, 100], "depth": 0}},
                                      {"type": "BoxCollider"},
                                      {"type": "UIButton", "props": {"onClick": {"call": {"target": "", "op": "Clicked", "arg": "high"}}}}]}]}
  ]})";
}  // namespace

class UIInputTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        TypeRegistry::Components().Register<ClickLog>("TestClickLog");
        UIRoot::SetScreenSize(1080, 1920);
        UICamera::ResetInput();
        AddTemplate("UI/Screen", kScreen);
        root = TemplateLibrary::Instantiate("UI/Screen");
        ASSERT_NE(root, nullptr);
        log = root->GetComponent<ClickLog>();
    }
    void TearDown() override {
        UICamera::ResetInput();
        UITest::TearDown();
    }
    // A point in root units as a screen point.
    static Vector2 At(float x, float y) { return Vector2(540.0f + x, 960.0f + y); }
    std::string NameAt(float x, float y) {
        GameObject* g = UICamera::Raycast(At(x, y));
        return g ? g->name() : "-";
    }
    GameObject* root = nullptr;
    ClickLog* log = nullptr;
};

TEST_F(UIInputTest, HitOrderIsPanelDepthThenWidgetDepthWithinClipping) {
    struct Case {
        float x, y;
        const char* hit;
    };
    const Case cases[] = {
        {0, 0, "high"},  // the higher panel wins over a deeper widget
        {0, 40, "low"},  // outside the front panel's clip region (60 tall), the widget there takes no touch
        {70, 0, "top"},  // same panel: the deeper widget
        {90, 0, "low"}, {0, 150, "-"},
    };
    for (auto& c : cases) EXPECT_EQ(NameAt(c.x, c.y), c.hit) << c.x << "," << c.y;

    // Inactive objects and disabled colliders take no touch.
    root->Find("front/high")->SetActive(false);
    EXPECT_EQ(NameAt(0, 0), "low");
    root->Find("back/low")->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(NameAt(0, 0), "-");
    EXPECT_EQ(NameAt(70, 0), "top");
    // Nothing is hit while input is off.
    UICamera::inputEnabled = false;
    EXPECT_EQ(NameAt(70, 0), "-");
    UICamera::inputEnabled = true;
}

TEST_F(UIInputTest, AReleaseOverThePressedColliderClicks) {
    UICamera::Tap(At(0, 0));
    EXPECT_EQ(log->clicks, (std::vector<std::string>{"high"}));
    log->clicks.clear();

    // Released over another collider: no click anywhere.
    UICamera::Press(At(0, 0));
    UICamera::Release(At(90, 0));
    EXPECT_TRUE(log->clicks.empty());

    // Moved away and back, within the threshold: still a click.
    UICamera::Press(At(90, 0));
    UICamera::Move(At(95, 0));
    UICamera::Release(At(90, 0));
    EXPECT_EQ(log->clicks, (std::vector<std::string>{"low"}));
    log->clicks.clear();

    // A drag past the threshold is a drag, not a click, even back over the button.
    std::vector<std::string> events;
    auto* l = UIEventListener::Get(root->Find("back/low"));
    l->onDragStart = [&](GameObject*) { events.push_back("start"); };
    l->onDrag = [&](GameObject*, Vector2 d) { events.push_back("drag " + std::to_string(static_cast<int>(d.y))); };
    l->onDragEnd = [&](GameObject*) { events.push_back("end"); };
    l->onPress = [&](GameObject*, bool down) { events.push_back(down ? "down" : "up"); };
    UICamera::Press(At(90, 0));
    UICamera::Move(At(90, 30));
    UICamera::Move(At(90, 60));
    UICamera::Release(At(90, 0));
    EXPECT_TRUE(log->clicks.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"down", "start", "drag 30", "drag -60", "end", "up"}));

    // A disabled button hears the click but does nothing.
    root->Find("front/high")->GetComponent<UIButton>()->SetEnabled(false);
    UICamera::Tap(At(0, 0));
    EXPECT_TRUE(log->clicks.empty());
}

TEST_F(UIInputTest, TapByPathReachesWhatIsOnTop) {
    EXPECT_EQ(UICamera::TapPath("UIRoot(Clone)/back/top"), root->Find("back/top"));
    EXPECT_EQ(log->clicks, (std::vector<std::string>{"top"}));
    log->clicks.clear();

    // A blocker above swallows the touch meant for the button below it.
    GameObject* blocker = GameObject::Create("blocker", root);
    blocker->AddComponent<UIPanel>()->depth = 5;
    auto* box = blocker->AddComponent<BoxCollider>();
    box->size = Vector3(1080, 1920, 0);
    EXPECT_EQ(UICamera::TapPath("UIRoot(Clone)/back/top"), blocker);
    EXPECT_TRUE(log->clicks.empty());

    LogCapture capture;
    EXPECT_EQ(UICamera::TapPath("UIRoot(Clone)/nowhere"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "nowhere"));
}

TEST_F(UIInputTest, RootUnitsFollowTheManualHeight) {
    auto* r = root->GetComponent<UIRoot>();
    UIRoot::SetScreenSize(540, 960);  // half the pixels: each pixel is two units
    EXPECT_FLOAT_EQ(r->pixelSizeAdjustment(), 2.0f);
    EXPECT_EQ(r->ScreenToLocal(Vector2(270 + 35, 480)), Vector2(70, 0));
    EXPECT_EQ(NameAt(-270 + 35, -480), "top");  // screen (305, 480) is (70, 0) in the root
    // Fitting the width of a wider design on a narrow screen makes the root taller.
    r->manualWidth = 1200;
    r->fitWidth = true;
    r->fitHeight = false;
    EXPECT_EQ(r->activeHeight(), 2133);
    UIRoot::SetScreenSize(1080, 1920);
}

TEST_F(UIInputTest, AWidgetFollowsItsAnchorsEveryFrameAndLeavesTheUpdateWalkWithoutThem) {
    Frames(1);
    const std::size_t walked = eng->UpdatedCount();  // the screen's widgets have no anchors
    // A bar anchored in its template follows its box; a widget without anchors is off the walk.
    AddTemplate("UI/Box", R"({"name": "Box", "components": [{"type": "UIWidget", "props": {"size": [400, 100]}}],
      "children": [{"name": "bar", "components": [{"type": "UIWidget", "props": {"size": [10, 80],
        "anchors": {"target": {"ref": ""}, "left": [0, 20], "right": [1, -20]}}}]}]})");
    GameObject* boxGo = TemplateLibrary::Instantiate("UI/Box", root);
    auto* box = boxGo->GetComponent<UIWidget>();
    auto* bar = boxGo->Find("bar")->GetComponent<UIWidget>();
    auto* plain = GameObject::Create("plain", root)->AddComponent<UIWidget>();
    Frames(2);
    EXPECT_EQ(bar->width(), 360);
    EXPECT_EQ(eng->UpdatedCount(), walked + 1);
    // Anchors given to a running widget hold from its UpdateAnchors on.
    plain->leftAnchor = {boxGo, 0.0f, 40.0f};
    plain->rightAnchor = {boxGo, 1.0f, -40.0f};
    plain->UpdateAnchors();
    EXPECT_EQ(plain->width(), 320);
    EXPECT_EQ(eng->UpdatedCount(), walked + 2);
    box->SetWidth(600);
    Frames(1);
    EXPECT_EQ(bar->width(), 560);
    EXPECT_EQ(plain->width(), 520);
}

TEST_F(UIInputTest, AnchorsPinSidesToTheirTarget) {
    GameObject* bar = GameObject::Create("bar", root);
    auto* w = bar->AddComponent<UIWidget>();
    w->pivot = UIPivot::Top;
    w->leftAnchor = {root, 0.0f, 20.0f};
    w->rightAnchor = {root, 1.0f, -20.0f};
    w->topAnchor = {root, 1.0f, -10.0f};
    w->SetHeight(80);
    w->UpdateAnchors();
    EXPECT_EQ(w->width(), 1040);
    EXPECT_EQ(w->height(), 80);
    EXPECT_EQ(bar->transform()->localPosition(), Vector3(0, 950, 0));

    // Alpha multiplies down the tree: panel, then widget, then the widget below it.
    root->Find("back")->GetComponent<UIPanel>()->alpha = 0.5f;
    auto* low = root->Find("back/low")->GetComponent<UIWidget>();
    low->SetAlpha(0.5f);
    GameObject* icon = GameObject::Create("icon", low->gameObject());
    EXPECT_FLOAT_EQ(icon->AddComponent<UIWidget>()->finalAlpha(), 0.25f);
}
