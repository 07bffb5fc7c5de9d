#include "GuiFixture.h"

#include "gui/closeFrameEffect.h"
#include "gui/openFrameEffect.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"

#include <sstream>

namespace {

// A frame that writes each call of the pump as "<id>.<call>".
class TraceFrame : public GUIFrame {
public:
    TraceFrame(int id, std::vector<std::string>& t, bool modal = false, bool window = false) : GUIFrame(id), t_(t) {
        isModal = modal;
        if (window) windowType = EWindowType::window;
    }
    void PreActive() override { Note("PreActive"); }
    void Active() override {
        GUIFrame::Active();
        Note("Active");
        if (openOnActive) Owner()->Active(openOnActive);
    }
    void OnActivated() override {
        GUIFrame::OnActivated();
        Note("OnActivated");
        if (openOnActivated) Owner()->Active(openOnActivated);
    }
    void DeActive() override {
        GUIFrame::DeActive();
        Note("DeActive");
    }
    // A camera of the frame's own, as a view may carry.
    void OwnCamera(engine::GameObject* camera) { myCamera = camera; }
    int openOnActive = 0;
    int openOnActivated = 0;

private:
    void Note(const char* what) { t_.push_back(std::to_string(ID()) + "." + what); }
    std::vector<std::string>& t_;
};

// A view with an operation table, as every screen's view has.
class TestView : public engine::Component {
public:
    TestView() {
        ExposeOperation("InitMsgBox",
                        [this](const engine::Variant& v) { calls.push_back("InitMsgBox:" + v.AsString()); });
    }
    std::vector<std::string> calls;
};

std::string View(const std::string& name, int depth) {
    return R"({"name": ")" + name +
        R"(", "components": [{"type": "TestView"}, {"type": "UIPanel", "props": {"depth": )" + std::to_string(depth) +
        R"(}}],
      "children": [{"name": "content", "children": [{"name": "bg"}]}, {"name": "TopArea"},
                   {"name": "cam", "components": [{"type": "UICamera"}]}]})";
}

class PumpTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        engine::TypeRegistry::Components().Register<TestView>("TestView");
        for (int id : {1, 2, 3, 4}) {
            Add(std::string("UI/v").append(std::to_string(id)),
                View(std::string("v").append(std::to_string(id)), 10 * id));
            Gui().GUIFrameBuilder()->RegisterGuiAsset(id, "UI/v" + std::to_string(id));
        }
        // 3 is modal, 4 a modal window.
        for (int id : {1, 2, 3, 4}) {
            auto f = std::make_unique<TraceFrame>(id, trace, id >= 3, id == 4);
            frames[id] = f.get();
            Gui().Register(std::move(f));
            engine::Task<void> t = frames[id]->CalculateInitialRootPanelDepth();
        }
    }
    // Runs the script: "+N" opens, "-N" closes, "*" closes all, "p" pumps; returns the trace.
    std::string Run(const std::string& script) {
        trace.clear();
        std::istringstream in(script);
        std::string op;
        while (in >> op) {
            if (op == "p") Gui().Update();
            else if (op == "*") Gui().DeActiveAll();
            else if (op[0] == '+') Gui().Active(std::stoi(op.substr(1)));
            else if (op[0] == '-') Gui().DeActive(std::stoi(op.substr(1)));
        }
        std::string out;
        for (auto& s : trace) out += (out.empty() ? "" : " ") + s;
        return out;
    }
    std::vector<std::string> trace;
    TraceFrame* frames[5] = {};
};

}  // namespace

TEST_F(PumpTest, RequestsTakeEffectAtTheNextPumpInTheirOrder) {
    struct Case {
        const char* name;
        const char* script;
        const char* trace;
    } cases[] = {
        {"open at the next pump, OnActivated one pump later", "+1 p p p", "1.PreActive 1.Active 1.OnActivated"},
        {"opens in request order, then closes", "+2 +1 p -2 p",
         "2.PreActive 1.PreActive 2.Active 1.Active 2.OnActivated 1.OnActivated 2.DeActive"},
        {"a close cancels a queued open", "+1 -1 p p", "1.PreActive"},
        {"opening an open or queued frame only runs PreActive", "+1 +1 p +1 p",
         "1.PreActive 1.PreActive 1.Active 1.PreActive 1.OnActivated"},
        {"close then open before the pump reopens", "+1 p p -1 +1 p",
         "1.PreActive 1.Active 1.OnActivated 1.PreActive 1.DeActive 1.Active"},
        {"two closes close once", "+1 p -1 -1 p p", "1.PreActive 1.Active 1.OnActivated 1.DeActive"},
        {"closing a closed frame does nothing", "-2 p", ""},
        {"DeActiveAll closes the open frames after the queued opens", "+1 +2 p p * +3 p",
         "1.PreActive 2.PreActive 1.Active 2.Active 1.OnActivated 2.OnActivated 3.PreActive 3.Active 1.DeActive "
         "2.DeActive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.script), c.trace);
        Run("* p p");  // back to nothing open
        trace.clear();
    }
}

TEST_F(PumpTest, RequestsFromOnActivatedApplyInTheSamePumpAndFromActiveAtTheNext) {
    frames[1]->openOnActivated = 2;
    EXPECT_EQ(Run("+1 p p"), "1.PreActive 1.Active 1.OnActivated 2.PreActive 2.Active");
    Run("* p p");
    frames[1]->openOnActivated = 0;
    // A request made while the pump opens is kept for the next pump, not dropped.
    frames[1]->openOnActive = 3;
    EXPECT_EQ(Run("+1 p"), "1.PreActive 1.Active 3.PreActive");
    EXPECT_TRUE(Gui().IsActive(3));
    EXPECT_EQ(Run("p p"), "1.OnActivated 3.Active 3.OnActivated");
    EXPECT_TRUE(frames[3]->IsActive());
}

// A frame with a camera of its own gets its depth at the opening: a plain frame ten above its place in the
// open list, a modal one at least sixty above it and two above the camera of the frame opened before.
TEST_F(PumpTest, AFramesOwnCameraTakesItsDepthAtTheOpening) {
    struct Case {
        const char* script;
        int frame;
        float depth;
    };
    const Case cases[] = {
        {"+1 p", 1, 11.0f},  // plain, first open
        {"+1 p +2 p", 2, 12.0f},  // plain, second open
        {"+3 p", 3, 61.0f},  // modal, first open
        {"+1 p +3 p", 3, 62.0f},  // modal over a plain frame at 11
        {"+3 p +4 p", 4, 63.0f},  // modal over a modal frame at 61
        {"+1 +3 +4 p", 4, 64.0f},  // in one pump: 11, 62, then two above 62
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::vector<engine::Camera*> cams;
        for (int id : {1, 2, 3, 4}) {
            auto* go = engine::GameObject::Create("cam" + std::to_string(id));
            cams.push_back(go->AddComponent<engine::Camera>());
            frames[id]->OwnCamera(go);
        }
        Run(c.script);
        EXPECT_FLOAT_EQ(cams[c.frame - 1]->depth, c.depth);
        EXPECT_FLOAT_EQ(frames[c.frame]->TopDepth(), c.depth);
        Run("* p p");
        for (engine::Camera* cam : cams) engine::Object::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(PumpTest, QueriesAndTheViewMadeAtTheRequest) {
    EXPECT_FALSE(Gui().IsLatestActived(1));
    Gui().Active(1);
    EXPECT_TRUE(Gui().IsActive(1));  // queued counts
    EXPECT_FALSE(Gui().IsLatestActived(1));
    // The template was cached when the frame was built: the view exists now, hidden.
    ASSERT_NE(frames[1]->Root(), nullptr);
    EXPECT_FALSE(frames[1]->Root()->activeSelf());
    EXPECT_EQ(frames[1]->Root()->name(), "v1(Clone)");
    EXPECT_EQ(frames[1]->InitialPanelDepth(), 10);
    Gui().Update();
    EXPECT_TRUE(frames[1]->Root()->activeSelf());
    EXPECT_TRUE(Gui().IsLatestActived(1));
    Gui().Active(2);
    Gui().Update();
    EXPECT_FALSE(Gui().IsLatestActived(1));
    EXPECT_TRUE(Gui().IsLatestActived(2));

    // A closed fullscreen frame forgets its view at once; the next opening makes a fresh one.
    engine::Handle<engine::GameObject> old(frames[1]->Root());
    Gui().DeActive(1);
    Gui().Update();
    EXPECT_EQ(frames[1]->Root(), nullptr);
    Frames(1);
    EXPECT_FALSE(old);
    Gui().Active(1);
    EXPECT_NE(frames[1]->Root(), nullptr);

    engine::LogCapture cap;
    Gui().Active(77);
    Gui().DeActive(77);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "not registered frame: 77"));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "not registered frame 77"));
}

TEST_F(PumpTest, AModalFrameTakesTheInputFromTheOthersUntilItCloses) {
    auto cam = [&](int id) { return frames[id]->Root()->Find("cam")->GetComponent<engine::UICamera>(); };
    Run("+1 +2 p");
    EXPECT_FALSE(frames[1]->IgnoreUserInput());
    EXPECT_FALSE(frames[2]->IgnoreUserInput());
    Run("+3 p");
    EXPECT_TRUE(frames[1]->IgnoreUserInput());
    EXPECT_TRUE(frames[2]->IgnoreUserInput());
    EXPECT_FALSE(frames[3]->IgnoreUserInput());
    EXPECT_FALSE(cam(1)->enabled());
    EXPECT_TRUE(cam(3)->enabled());
    // The modal view blocks the touches meant for the frames beneath.
    auto* blocker = frames[3]->Root()->GetComponent<engine::BoxCollider>();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->size, engine::Vector3(10000.0f, 10000.0f, 1.0f));
    Run("-3 p");
    EXPECT_FALSE(frames[1]->IgnoreUserInput());
    EXPECT_FALSE(frames[2]->IgnoreUserInput());
    EXPECT_TRUE(cam(1)->enabled());
}

// A frame still without its view stops the input switch where it stands: the frames before
// it take input, and the modal frame after it does not take the input from them.
TEST_F(PumpTest, TheInputSwitchStopsAtAFrameWithoutAView) {
    engine::LogCapture log;
    auto f = std::make_unique<TraceFrame>(7, trace);  // no template: it never gets a view
    TraceFrame* viewless = f.get();
    Gui().Register(std::move(f));
    Run("+1 p");
    frames[1]->IgnoreUserInput(true);
    Run("+7 +3 p");
    ASSERT_TRUE(Gui().IsActive(7));
    EXPECT_EQ(viewless->Root(), nullptr);
    EXPECT_FALSE(frames[1]->IgnoreUserInput()) << "visited before the viewless frame";
    EXPECT_FALSE(frames[3]->IgnoreUserInput());
    Run("-7 p");
    EXPECT_TRUE(frames[1]->IgnoreUserInput()) << "with the viewless frame gone the modal frame takes the input";
    EXPECT_FALSE(frames[3]->IgnoreUserInput());
    Run("-3 p");
    EXPECT_FALSE(frames[1]->IgnoreUserInput());
}

// The application's shutdown closes its screens after the engine has stopped: their view
// calls find no scene and are dropped without a word, and no view is made.
TEST_F(PumpTest, ViewCallsAfterTheEngineStoppedAreDroppedQuietly) {
    Run("+1 +2 p");
    Gui().DeActive(1);
    eng->Shutdown();
    engine::LogCapture log;
    frames[1]->CallWapperFunction("InitMsgBox", engine::Variant(std::string("late")));
    frames[2]->CallWapperFunction("InitMsgBox", engine::Variant(std::string("late")));
    Gui().Shutdown();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

namespace {
class ClickCount : public engine::Component {
public:
    ClickCount() {
        ExposeOperation("OnClick", [this](const engine::Variant&) { ++clicks; });
    }
    int clicks = 0;
};
}  // namespace

// The input switch on its own: each view's input camera takes only its view's
// layer and the modal view holds no collider of that layer, so only a camera
// left enabled below the modal lets a tap through.
TEST_F(PumpTest, AModalFrameSwitchesOffTheInputOfTheFramesBelowUntilItCloses) {
    engine::TypeRegistry::Components().Register<ClickCount>("ClickCount");
    Add("UI/under", R"({"name": "under", "components": [{"type": "TestView"}],
      "children": [{"name": "cam", "components": [{"type": "UICamera", "props": {"eventReceiverMask": 32}}]},
                   {"name": "btn", "layer": 5, "components": [{"type": "UIWidget", "props": {"size": [200, 100]}},
                                                            {"type": "BoxCollider"}, {"type": "ClickCount"}]}]})");
    Add("UI/modal", R"({"name": "modal", "components": [{"type": "TestView"}],
      "children": [{"name": "cam", "components": [{"type": "UICamera", "props": {"eventReceiverMask": 64}}]}]})");
    Gui().GUIFrameBuilder()->RegisterGuiAsset(5, "UI/under");
    Gui().GUIFrameBuilder()->RegisterGuiAsset(6, "UI/modal");
    for (int id : {5, 6}) {
        auto f = std::make_unique<TraceFrame>(id, trace, id == 6);
        GUIFrame* frame = f.get();
        Gui().Register(std::move(f));
        engine::Task<void> t = frame->CalculateInitialRootPanelDepth();
    }
    Run("+5 p");
    auto* under = Gui().GetFrame(5);
    engine::GameObject* btn = under->Root()->Find("btn");
    auto clicks = [&] { return btn->GetComponent<ClickCount>()->clicks; };
    engine::UICamera::TapObject(btn);
    ASSERT_EQ(clicks(), 1);
    Run("+6 p");
    engine::UICamera::TapObject(btn);
    EXPECT_EQ(clicks(), 1) << "a tap below the modal frame reaches nothing";
    Run("-6 p");
    engine::UICamera::TapObject(btn);
    EXPECT_EQ(clicks(), 2) << "closing the modal frame gives the input back";
}

TEST_F(PumpTest, AWindowScalesInAndFadesOutBeforeItsViewGoes) {
    Run("+4 p");
    engine::GameObject* content = frames[4]->Root()->Find("content");
    ASSERT_NE(content->GetComponent<openFrameEffect>(), nullptr);
    Frames(20);
    EXPECT_FLOAT_EQ(content->transform()->localScale().x, 1.0f);
    engine::Handle<engine::GameObject> old(frames[4]->Root());
    Run("-4 p");
    EXPECT_EQ(frames[4]->Root(), nullptr);
    ASSERT_TRUE(old);
    EXPECT_NE(old->GetComponent<closeFrameEffect>(), nullptr);
    // Reopened within the effect: a new view while the old one shrinks.
    Run("+4 p");
    EXPECT_NE(frames[4]->Root(), old.Get());
    Frames(3);
    EXPECT_TRUE(old);
    EXPECT_LT(old->transform()->localScale().x, 1.0f);
    Frames(15);
    EXPECT_FALSE(old);
}

TEST_F(PumpTest, AViewCallOnAClosedFrameShowsItsView) {
    frames[1]->CallWapperFunction("InitMsgBox", std::string("hello"));
    ASSERT_NE(frames[1]->Root(), nullptr);
    EXPECT_TRUE(frames[1]->Root()->activeSelf());
    EXPECT_FALSE(frames[1]->IsActive());
    EXPECT_EQ(frames[1]->Root()->GetComponent<TestView>()->calls, std::vector<std::string>{"InitMsgBox:hello"});
    // Opening keeps that view.
    engine::GameObject* view = frames[1]->Root();
    Run("+1 p");
    EXPECT_EQ(frames[1]->Root(), view);

    engine::LogCapture cap;
    frames[1]->CallWapperFunction("NoSuchOperation");
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "NoSuchOperation"));
    // A frame without a template has no view to call.
    auto bare = std::make_unique<GUIFrame>(9);
    GUIFrame* b = bare.get();
    Gui().Register(std::move(bare));
    b->CallWapperFunction("InitMsgBox");
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "can not find GetGuiAssetInfo: 9"));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "CallWapperFunction failed -- UI root not found!"));
}

TEST_F(PumpTest, AViewWaitsForAnUncachedTemplateAndShowsWhenItArrives) {
    engine::AssetCatalogue::Current().SetLatencyFrames(2);
    Add("UI/late", View("late", 5));
    Gui().GUIFrameBuilder()->RegisterGuiAsset(5, "UI/late");
    auto f = std::make_unique<TraceFrame>(5, trace);
    TraceFrame* late = f.get();
    Gui().Register(std::move(f));
    Run("+5 p");
    EXPECT_TRUE(late->IsActive());
    EXPECT_EQ(late->Root(), nullptr);
    Frames(3);
    ASSERT_NE(late->Root(), nullptr);
    EXPECT_TRUE(late->Root()->activeSelf());
}
