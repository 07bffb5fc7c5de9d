/*
 * Exercises small scene components and UI helpers in a real engine driven by simulated time, so
 * delays are checked by counting frames. The fixture makes a fresh engine for each of its cases,
 * and StepUntil advances it until a condition holds or a limit is reached. Most cases build a few
 * objects, step the engine and then look at what the components did to them. Some helpers keep
 * static values that outlive the engine, so the cases that touch those set them back.
 */
#include "app/AppTypes.h"
#include "app/CommonFunc.h"
#include "gui/UIUtil.h"
#include "support/UITestUtil.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UICamera.h"
#include "gui/widgets/AutomaticAdaptation.h"
#include "app/CustomUpdater.h"
#include "app/DeActiveAfterStart.h"
#include "gui/widgets/DeactiveAfterTime.h"
#include "app/DelayCallFun.h"
#include "app/FPSCounter.h"
#include "gui/GUIFrameMgr.h"
#include "app/GameObjectExtension.h"
#include "app/Immortal.h"
#include "gui/widgets/KeepLayer.h"
#include "app/UIDebugger.h"

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/VirtualTimeSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "support/SourcePaths.h"

namespace {
struct SceneHelpersTest : ::testing::Test {
    std::unique_ptr<engine::Engine> eng;
    void SetUp() override {
        // Simulated time moves with Step, not with the wall clock. The cases below count on 60
        // frames to a second.
        eng = std::make_unique<engine::Engine>(std::make_shared<engine::VirtualTimeSource>(
            engine::DateTime(2024, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc)));
    }
    void TearDown() override { eng.reset(); }
    // Frames until `done` or the limit; returns the frames stepped.
    template <class F>
    int StepUntil(F done, int limit = 1000) {
        // The condition is tested before each step, so one that already holds returns 0, and one
        // that never holds returns the limit. A condition that is constantly false therefore runs
        // exactly that number of frames.
        int n = 0;
        while (!done() && n < limit) {
            eng->Step();
            ++n;
        }
        return n;
    }
};
// An empty component, needed because routines are started on a component and not on the object
// itself.
struct Host : engine::Component {};
struct Marker : engine::Component {};
}  // namespace

TEST_F(SceneHelpersTest, DelayedCallRunsOnceAfterItsEngineSeconds) {
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    int runs = 0;
    std::string got;
    host->StartRoutine(DelayCallFun::DoDelay([&] { ++runs; }, 0.5f));
    // Due after about 15 frames, so it has already run when the wait for the 0.5 s call ends.
    host->StartRoutine(DelayCallFun::DoDelay([&](const std::string& t) { got = t; }, "item", 0.25f));
    int frames = StepUntil([&] { return runs > 0; });
    EXPECT_GE(frames, 30);  // 0.5 s at 60 frames a second
    EXPECT_LE(frames, 32);
    EXPECT_EQ(got, "item");
    // Another second is twice the first delay, long enough for a repeating call to raise the
    // count.
    StepUntil([] { return false; }, 60);
    EXPECT_EQ(runs, 1);

    // The error is expected here, so it is kept off the console while the capture still records
    // it.
    engine::Log::SetEcho(false);
    engine::LogCapture cap;
    // Without a delay the callback is not run: the count stays at 1 and an error is logged
    // instead.
    host->StartRoutine(DelayCallFun::DoDelay([&] { ++runs; }));
    eng->Step();
    engine::Log::SetEcho(true);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "not implemented"));
}

TEST_F(SceneHelpersTest, DelayedCallStopsWithItsObject) {
    auto* go = engine::GameObject::Create("host");
    // The call is due after about 12 frames. Its object is destroyed after the first, and the 30
    // further frames pass the due time, so a routine that outlived its object would fail the case.
    go->AddComponent<Host>()->StartRoutine(
        DelayCallFun::DoDelay([] { FAIL() << "ran after its object was destroyed"; }, 0.2f));
    eng->Step();
    engine::Object::Destroy(go);
    StepUntil([] { return false; }, 30);
}

TEST_F(SceneHelpersTest, DeactiveAfterTimeHidesWhenItsTimeIsReachedAndRestartsOnActive) {
    auto* go = engine::GameObject::Create("bubble");
    auto* d = go->AddComponent<DeactiveAfterTime>();
    d->delay = 2.0f;
    int frames = StepUntil([&] { return !go->activeSelf(); });
    // 2 s at 60 frames a second is 120 frames, with two frames of slack for where the count starts
    // and ends.
    EXPECT_GE(frames, 120);
    EXPECT_LE(frames, 122);
    d->Active();
    EXPECT_TRUE(go->activeSelf());
    // Half the delay passes here. Had the second Active not restarted the count, the object would
    // hide after about 60 more frames, so the lower bound of 120 proves the restart.
    StepUntil([] { return false; }, 60);
    d->Active();  // restarts the count mid-way
    frames = StepUntil([&] { return !go->activeSelf(); });
    EXPECT_GE(frames, 120);
}

TEST_F(SceneHelpersTest, DeActiveAfterStartHidesInItsFirstFrame) {
    auto* go = engine::GameObject::Create("once");
    auto* c = go->AddComponent<DeActiveAfterStart>();
    eng->Step();
    EXPECT_EQ(c->frame, 1);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(SceneHelpersTest, OnlyTheFirstImmortalSurvives) {
    // The counter is static and carries over between cases. The expected number 2 holds only when
    // it starts at 0, hence the reset here and again at the end.
    Immortal::ref_ID = 0;
    auto* first = engine::GameObject::Create("root1");
    first->AddComponent<Immortal>();
    eng->Step();
    eng->UnloadSceneObjects();  // a scene load
    auto* second = engine::GameObject::Create("root2");
    auto* secondHandle = second->AddComponent<Immortal>();
    // The number is already assigned when AddComponent returns; the surplus object is looked for
    // only after the next frame.
    EXPECT_EQ(secondHandle->my_ref_ID, 2);
    eng->Step();
    EXPECT_NE(engine::GameObject::FindInScene("root1"), nullptr);
    EXPECT_EQ(engine::GameObject::FindInScene("root2"), nullptr);
    Immortal::ref_ID = 0;
}

TEST_F(SceneHelpersTest, KeepLayerCustomUpdaterAndChildren) {
    auto* root = engine::GameObject::Create("root");
    auto* a = engine::GameObject::Create("a", root);
    auto* b = engine::GameObject::Create("b", root);
    b->SetActive(false);
    root->AddComponent<KeepLayer>()->layerId = 5;
    engine::GameObject* seen = nullptr;
    // The callback receives the object that carries the component, which is how the case can
    // compare it with root.
    root->AddComponent<CustomUpdater>()->UpdateProc = [&](engine::GameObject* g) { seen = g; };
    eng->Step();
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(a->layer(), 5);
    EXPECT_EQ(b->layer(), 0);  // inactive objects keep theirs
    EXPECT_EQ(seen, root);

    // The inactive child is listed too, and the children come in the order they were created.
    EXPECT_EQ(GameObjectExtension::GetAllChildren(root), (std::vector<engine::GameObject*>{a, b}));
    a->AddComponent<Marker>();
    // Only a carries a Marker, so b must remain. The count is read after a Step, so the case does
    // not require the removal to be immediate.
    GameObjectExtension::RemoveChildrenWithComponent<Marker>(root);
    eng->Step();
    EXPECT_EQ(root->childCount(), 1);
    GameObjectExtension::RemoveAllChildren(root);
    eng->Step();
    EXPECT_EQ(root->childCount(), 0);
}

TEST(AutomaticAdaptation, DesignHeightFollowsTallerScreens) {
    struct Case {
        int w, h, want;
    };
    // The height is scaled to the design width and never drops below the design height in these
    // cases. 720x1600 gives 1600 * 1080 / 720 = 2400, while 1440x1920 would give 1440 and so stays
    // at 1920.
    for (auto c : {Case{1080, 2340, 2340}, Case{1080, 1920, 1920}, Case{1440, 1920, 1920}, Case{720, 1600, 2400}}) {
        EXPECT_EQ(AutomaticAdaptation::DesignHeight(c.w, c.h, 1080, 1920), c.want) << c.w << "x" << c.h;
    }
}

TEST(UIDebugger, OnlyLabelsOneToThree) {
    engine::Engine eng;  // keeps the labels' texts
    UIDebugger::UpdateUIDebugString("x", 2);
    UIDebugger::UpdateUIDebugString("y", 4);
    UIDebugger::UpdateUIDebugString("z", 0);
    EXPECT_EQ(UIDebugger::LabelText(2), "x");
    EXPECT_EQ(UIDebugger::LabelText(4), "");
}

TEST(AppTypes, ScenesCanNameTheComponents) {
    // Registration has to come first, since the registry is then asked for each component by its
    // name.
    RegisterAppTypes();
    for (const char* n : {"Main", "AutomaticAdaptation", "CustomUpdater", "DeactiveAfterTime", "DeActiveAfterStart",
                          "Immortal", "KeepLayer", "FPSCounter", "PlayBtnSound"})
        EXPECT_TRUE(engine::TypeRegistry::Components().Has(n)) << n;
}

TEST_F(SceneHelpersTest, FrameRateOverTheInterval) {
    auto* fps = engine::GameObject::Create("fps")->AddComponent<FPSCounter>();
    // 120 frames are two simulated seconds, so the measured rate should be close to 60.
    for (int i = 0; i < 120; ++i) eng->Step();
    EXPECT_NEAR(fps->fps, 60.0, 1.0);
}

TEST_F(SceneHelpersTest, ScreenManagerReadsTheAdaptedHeight) {
    AutomaticAdaptation::screenWidth = 1080;
    AutomaticAdaptation::screenHeight = 2340;
    // The screen size is set before the component is added, and the component exists before the
    // manager is constructed. The height is checked right after construction, with no frame
    // stepped in between.
    engine::GameObject::Create("UI Root")->AddComponent<AutomaticAdaptation>();
    GUIFrameMgr gui;
    EXPECT_EQ(gui.adjuestedScreenHeight, 2340);
    // The screen size is static, so the taller height would otherwise leak into later cases.
    AutomaticAdaptation::screenHeight = 1920;
}

TEST_F(SceneHelpersTest, CommonFuncFindsByNameInTheWholeTreeAndBindsClicks) {
    auto* root = engine::GameObject::Create("root");
    auto* a = engine::GameObject::Create("btn_a", root);
    // Placed two levels down and inactive, so a search of direct or active children alone would
    // miss it.
    auto* hidden = engine::GameObject::Create("btn_b", a);
    hidden->SetActive(false);
    engine::GameObject::Create("label", root);
    EXPECT_EQ(CommonFunc::GetGameObjectByName(root, "root"), root) << "the root itself counts";
    EXPECT_EQ(CommonFunc::GetGameObjectByName(root, "btn_b"), hidden) << "inactive objects count";
    EXPECT_EQ(CommonFunc::GetGameObjectByName(root, "none"), nullptr);
    EXPECT_EQ(CommonFunc::GetGameObjectByName(nullptr, "root"), nullptr);
    // The plural search takes a part of the name, and lists a parent before its child.
    EXPECT_EQ(CommonFunc::GetGameObjectsByName(root, "btn_"), (std::vector<engine::GameObject*>{a, hidden}));

    auto* m1 = CommonFunc::AddSingleComponent<Marker>(hidden);
    EXPECT_EQ(CommonFunc::AddSingleComponent<Marker>(hidden), m1) << "added once";
    EXPECT_EQ(CommonFunc::GetComponentByName<Marker>(root, "btn_b"), m1);
    // The object exists but has no Marker. Both the name and the component must match, otherwise
    // the result is null.
    EXPECT_EQ(CommonFunc::GetComponentByName<Marker>(root, "label"), nullptr);
    EXPECT_EQ(CommonFunc::GetComponentsByName<Marker>(root).size(), 1u);

    auto* btn = a->AddComponent<engine::UIButton>();
    int old = 0;
    std::vector<engine::GameObject*> clicked;
    btn->onClickActions.push_back([&] { ++old; });
    // Binding replaces the listeners already on the button, and the handler is given the clicked
    // object.
    CommonFunc::UAddBtnMsg(a, [&](engine::GameObject* go) { clicked.push_back(go); });
    CommonFunc::UAddBtnMsg(root, [&](engine::GameObject*) { FAIL() << "no button there"; });
    a->SendMessage("OnClick");
    EXPECT_EQ(old, 0) << "the old listeners are gone";
    EXPECT_EQ(clicked, std::vector<engine::GameObject*>{a});
}

TEST_F(SceneHelpersTest, FPSCounterStepsFollowEachOtherAndATouchHurriesThem) {
    engine::TemplateLibrary::SetRoot(AIRLINE_CONTENT_DIR);  // the toast's template
    UITestUtil::EnsureUIRoot();
    UITestUtil::ResetUI();
    std::vector<std::string> shown;  // each toast text once, in order
    // A toast can stay up for many frames, so its text is noted only when first seen. This is
    // called after every frame of interest so that a short-lived toast is not missed.
    auto collect = [&] {
        for (const auto& t : UITestUtil::Toasts())
            if (std::find(shown.begin(), shown.end(), t) == shown.end()) shown.push_back(t);
    };
    auto* fps = engine::GameObject::Create("fps")->AddComponent<FPSCounter>();
    eng->Step();
    // A touch before the first step must not start the sequence; idx stays 0 until Step1 is
    // called.
    engine::UICamera::Release(engine::Vector2{0.0f});
    eng->Step();
    EXPECT_EQ(fps->idx, 0) << "nothing schedules the first step";
    fps->Step1();
    collect();
    EXPECT_EQ(fps->idx, 1);
    const int waited = StepUntil([&] {
        collect();
        return fps->idx == 2;
    });
    collect();
    // Step 2 follows step 1 by about one second, or 60 frames.
    EXPECT_GE(waited, 59);
    EXPECT_LE(waited, 62);
    engine::UICamera::Release(engine::Vector2{0.0f});  // a touch comes up: step 3 at once
    eng->Step();
    collect();
    EXPECT_EQ(fps->idx, 3);
    // Another 90 frames run past the one-second gap, so a further step with a new text would show
    // up in the list.
    StepUntil(
        [&] {
            collect();
            return false;
        },
        90);
    EXPECT_EQ(shown, (std::vector<std::string>{"step 1", "step 2", "step 3"})) << "each step once";
    fps->OnGUI();
    // With two decimals the point is third from the end: in "60.00" it is at index 2, which is 5 -
    // 3.
    EXPECT_EQ(fps->fpsText.find('.'), fps->fpsText.size() - 3) << "two decimals";
    UITestUtil::ResetUI();
}
