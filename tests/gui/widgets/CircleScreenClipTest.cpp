#include "../GuiFixture.h"

#include "gui/CircleScreenClipFrame.h"
#include "gui/GUIFrameID.h"
#include "gui/widgets/CircleScreenClip.h"
#include "gui/widgets/SwitchScreenClip.h"
#include "gui/widgets/UIMaskAnim.h"

#include "engine/core/Device.h"
#include "engine/ui/UITexture.h"

#include <fstream>
#include <sstream>
#include "support/SourcePaths.h"

namespace {

constexpr int kFrame = GUIFrameID::CirleScreenClipAnim;

class CircleScreenClipTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        std::ifstream in(std::string(AIRLINE_CONTENT_DIR) + "/UI/CircleScreenClipAnim.json");
        std::stringstream json;
        json << in.rdbuf();
        Add("UI/CircleScreenClipAnim", json.str());
        Gui().GUIFrameBuilder()->RegisterGuiAsset(kFrame, "UI/CircleScreenClipAnim");
        Gui().Register(std::make_unique<CircleScreenClipFrame>());
        camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        mask = engine::GameObject::Create("darkMask", camera);
        mask->SetActive(false);
    }
    // One frame of the game: the screen pump, then the engine's phases.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Gui().Update();
            eng->Step();
        }
    }
    CircleScreenClip* Clip() const {
        GUIFrame* f = Gui().GetFrame(kFrame);
        engine::GameObject* view = f ? f->Root() : nullptr;
        return view ? view->GetComponentInChildren<CircleScreenClip>() : nullptr;
    }
    glm::vec4 Shown() const {
        CircleScreenClip* c = Clip();
        engine::UIMaterial* m = c && c->uiTexture ? c->uiTexture->drawMaterial() : nullptr;
        return m ? m->GetVector("_ClipRect") : glm::vec4(-1.0f);
    }
    bool Open() const { return Gui().IsOpen(kFrame); }
    GUIFrameMgr& Gui() const { return *App::Game()->GUIFrameMgr(); }

    engine::GameObject* camera = nullptr;
    engine::GameObject* mask = nullptr;
};

// The template's shapes: closed (0.5, 0.5, 0, 0), open (-0.25, -0.25, 1.5, 1.5).
glm::vec4 Lerp(float f, bool dark) {
    const glm::vec4 open(-0.25f, -0.25f, 1.5f, 1.5f), closed(0.5f, 0.5f, 0.0f, 0.0f);
    return dark ? open + (closed - open) * f : closed + (open - closed) * f;
}

using SwitchScreenClipTest = CircleScreenClipTest;
using UIMaskAnimTest = CircleScreenClipTest;

}  // namespace

TEST_F(CircleScreenClipTest, CircleScreenClipDarkensAndRevealsInOneSecond) {
    for (const bool dark : {true, false}) {
        SCOPED_TRACE(dark);
        CircleScreenClipFrame::StartAnim(dark);
        Step(1);  // the pump opens the frame and its view starts the tween
        ASSERT_TRUE(Open());
        ASSERT_NE(Clip(), nullptr);
        EXPECT_EQ(Clip()->uiTexture->width(), 1536);  // a 1080-pixel screen
        // Seconds after the opening frame, and the rectangle on screen.
        for (const float t : {0.25f, 0.5f, 0.75f}) {
            Step(15);
            const glm::vec4 want = Lerp(t, dark);
            const glm::vec4 got = Shown();
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 0.03f) << t << " " << i;
        }
        EXPECT_FALSE(mask->activeSelf() && !dark);
        Step(16);  // the tween ends; the frame closes at the next pump
        Step(1);
        EXPECT_FALSE(Open());
        // A darkening leaves the camera's mask over the scene; a reveal removes it.
        EXPECT_EQ(mask->activeSelf(), dark);
    }
}

TEST_F(CircleScreenClipTest, CircleScreenClipCoversASceneLoad) {
    CircleScreenClipFrame::StartAnim(false);
    Step(20);
    engine::GameObject* view = Gui().GetFrame(kFrame)->Root();
    ASSERT_NE(view, nullptr);
    eng->UnloadSceneObjects();  // the scene changes under the overlay
    Step(1);
    EXPECT_EQ(Gui().GetFrame(kFrame)->Root(), view);
    Step(45);
    EXPECT_FALSE(Open());
}

TEST_F(CircleScreenClipTest, CircleScreenClipAskedTwiceLeavesNoMask) {
    // Reversed halfway: the open view turns round, no second frame opens.
    CircleScreenClipFrame::StartAnim(true);
    Step(30);
    engine::GameObject* view = Gui().GetFrame(kFrame)->Root();
    CircleScreenClipFrame::StartAnim(false);
    Step(1);
    EXPECT_EQ(Gui().GetFrame(kFrame)->Root(), view);
    Step(70);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(mask->activeSelf());

    // Asked again in the frame the darkening ends, while its close is queued:
    // the reveal opens afresh and its end removes the mask.
    CircleScreenClipFrame::StartAnim(true);
    Step(1);
    for (int i = 0; i < 120 && Gui().deActiveQueue.empty(); ++i) eng->Step();  // no pump: the close stays queued
    ASSERT_FALSE(Gui().deActiveQueue.empty());
    EXPECT_TRUE(mask->activeSelf());
    CircleScreenClipFrame::StartAnim(false);
    Step(70);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_EQ(Gui().activeList.size(), 0u);
}

TEST_F(SwitchScreenClipTest, SwitchScreenClipMovesTheWindowOntoATarget) {
    engine::GameObject* go = engine::GameObject::Create("spot");
    auto* tex = go->AddComponent<engine::UITexture>();
    tex->SetDimensions(1000, 1000);
    auto* clip = go->AddComponent<SwitchScreenClip>();
    clip->uiTexture = tex;
    clip->rect_start = {0.0f, 0.0f, 1.0f, 1.0f};
    Step(2);
    EXPECT_TRUE(clip->bStartRectApplied);
    // Two requests in a frame: only the last is tweened to.
    clip->StartTween(engine::Vector3(300, 300, 0), engine::Vector2(50, 50));
    clip->StartTween(engine::Vector3(0, 0, 0), engine::Vector2(100, 100));
    Step(1);
    EXPECT_FLOAT_EQ(clip->rect_end.x, 0.445f);
    EXPECT_FLOAT_EQ(clip->rect_end.y, 0.445f);
    EXPECT_FLOAT_EQ(clip->rect_end.width, 0.11f);
    EXPECT_FLOAT_EQ(clip->rect_end.height, 0.11f);
    Step(62);
    EXPECT_EQ(clip->rect_start, clip->rect_end);  // the next move starts where this one stopped
    clip->DarkenWholeScreen();
    Step(1);
    EXPECT_EQ(tex->drawMaterial()->GetVector("_ClipRect"), glm::vec4(0, 0, 1, 0));
}

TEST_F(UIMaskAnimTest, UIMaskAnimRevealsAfterItsDelay) {
    engine::GameObject* go = engine::GameObject::Create("picture");
    go->AddComponent<engine::UITexture>();
    auto* m = go->AddComponent<UIMaskAnim>();
    m->delay = 0.5f;
    m->duration = 1.0f;
    m->rect_start = {0.0f, 0.0f, 0.0f, 1.0f};
    m->rect_end = {0.0f, 0.0f, 1.0f, 1.0f};
    Step(1);
    m->ResetToBeginning();
    m->Activate();
    // Seconds after activation, and the revealed width.
    struct Case {
        int frames;
        float width;
    };
    int at = 0;
    for (const Case c : {Case{15, 0.0f}, Case{30, 0.0f}, Case{60, 0.5f}, Case{90, 1.0f}}) {
        Step(c.frames - at);
        at = c.frames;
        EXPECT_NEAR(m->current_rect.width, c.width, 0.04f) << c.frames;
    }
    // Activating again while revealing starts nothing new.
    m->ResetToBeginning();
    m->Activate();
    Step(45);
    m->Activate();
    Step(30);
    EXPECT_NEAR(m->current_rect.width, 0.75f, 0.04f);
}
