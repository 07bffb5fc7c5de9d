// The loading screen's cover follows the loading state's parameter and the states
// around it; the switching screen lays its cells out over its canvas.
#include "screens/ActivityFixture.h"

#include "app/GameStateMgr.h"
#include "screens/activity/LoadingStateParam.h"
#include "assets/SoundControl.h"
#include "gui/GUIFrameFact.h"
#include "gui/widgets/UIObjectFly.h"
#include "screens/activity/LoadingFrame.h"
#include "screens/activity/LoadingFrameWrapper.h"
#include "screens/activity/SwitchingUIFrame.h"
#include "screens/activity/SwitchingUIFrameWrapper.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace {
class LoadingFrameTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        auto a = GUIFrameFact::BuildFrame<LoadingFrame>(GUIFrameID::LoadingFrame);
        auto b = GUIFrameFact::BuildFrame<SwitchingUIFrame>(GUIFrameID::SwitchingFrame);
        Pump(2);
        ASSERT_TRUE(LoadingFrame::instance && SwitchingUIFrame::Instance);
    }
};
using SwitchingUIFrameTest = LoadingFrameTest;
}  // namespace

TEST_F(LoadingFrameTest, LoadingFrameCoverFollowsTheParameterAndTheStates) {
    const engine::Color normal(1.0f, 0.9490196f, 0.8980392f, 1.0f), black(0.0f, 0.0f, 0.0f, 1.0f);
    struct Case {
        int next;
        std::vector<int> statesBefore;  // entered in order before the cover opens
        bool tip;
        bool dark;
        bool music;
    };
    const Case cases[] = {
        {6, {}, true, true, false},      {5, {6, 5}, true, true, true},  // back from the battle state
        {5, {3, 5}, true, true, true},  // after login
        {5, {4, 5}, true, false, false},  // left a state that is neither login nor battle
        {3, {}, false, false, false},    {4, {10}, false, true, false},  // during the switching state
    };
    for (const Case& c : cases) {
        for (int s : c.statesBefore) EnterState(s);
        App::SndMgr()->StopBkMusic();
        LoadingFrame::instance->param = std::make_shared<LoadingStateParam>("loading", c.next, true);
        Open(GUIFrameID::LoadingFrame);
        auto* view = View(GUIFrameID::LoadingFrame)->GetComponent<LoadingFrameWrapper>();
        ASSERT_TRUE(view && view->bgSprite && view->tipLabel);
        EXPECT_EQ(view->tipLabel->gameObject()->activeSelf(), c.tip) << c.next;
        if (c.tip) { EXPECT_EQ(view->tipLabel->text(), Text("tip_1")); }
        EXPECT_TRUE(view->bgSprite->color == (c.dark ? black : normal)) << c.next;
        EXPECT_EQ(App::SndMgr()->beijingyinyue == "snd_bgm_1", c.music) << c.next;
        Close(GUIFrameID::LoadingFrame);
    }
}

TEST_F(SwitchingUIFrameTest, SwitchingUIFrameGridCoversTheCanvas) {
    Open(GUIFrameID::SwitchingFrame);
    auto* view = View(GUIFrameID::SwitchingFrame)->GetComponent<SwitchingUIFrameWrapper>();
    ASSERT_TRUE(view && view->myCanvas);
    view->myCanvas->SetDimensions(200, 130);
    view->GetDimension();
    // 60-unit cells with a gap of 2: three to a row, two to a column, centred.
    EXPECT_EQ(view->cube_count_per_row, 3);
    EXPECT_EQ(view->cube_count_per_col, 2);
    EXPECT_FLOAT_EQ(view->start_x, 1.0f + ((200.0f - 62.0f * 3) / 2.0f - 100.0f));
    EXPECT_FLOAT_EQ(view->start_y, 1.0f + ((130.0f - 62.0f * 2) / 2.0f - 65.0f));
    view->CreateCubes();
    ASSERT_EQ(view->cubes.size(), 6u);
    EXPECT_EQ(UIObjectFly::AllCountInGroup, 6);
    EXPECT_EQ(view->cubes[4]->name(), "box_4");
    // Cell 4 is row 1, column 1: its final place, its first-step place in column 0, its delays.
    EXPECT_FLOAT_EQ(view->dest2_list[4].x, view->start_x + 30.0f + 62.0f);
    EXPECT_FLOAT_EQ(view->dest2_list[4].y, view->start_y + 30.0f + 62.0f);
    EXPECT_FLOAT_EQ(view->dest1_list[4].x, view->start_x + 30.0f);
    EXPECT_FLOAT_EQ(view->delay1_list[4], 0.02f);
    EXPECT_FLOAT_EQ(view->delay2_list[4], 0.04f);
    EXPECT_FLOAT_EQ(view->max_delay2, 0.02f * 3);
    // A checkerboard, invisible until the fly-in.
    const engine::Color c1 = view->cubes[1]->GetComponent<UIObjectFly>()->GetColor();
    const engine::Color c4 = view->cubes[4]->GetComponent<UIObjectFly>()->GetColor();
    EXPECT_FLOAT_EQ(c1.b, 0.015686275f) << "odd column of an even row is yellow";
    EXPECT_FLOAT_EQ(c4.b, 1.0f) << "odd column of an odd row is white";
    EXPECT_FLOAT_EQ(c1.a, 0.0f);

    // A canvas narrower than a cell and its gap holds no column.
    view->myCanvas->SetDimensions(61, 130);
    view->GetDimension();
    view->CreateCubes();
    EXPECT_TRUE(view->cubes.empty());
}
