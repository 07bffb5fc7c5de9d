// What a finished company job redraws: the main screen's task bar, the speed-up dialog
// and the city board's automatic throws; and where a level-up stops the board.
#include "support/ScreenRecorder.h"
#include "support/ProgressTestApp.h"

#include "design/LevelConfig.h"
#include "gui/GUIFrameID.h"
#include "gui/GameDialogWrapper.h"
#include "model/DataSysUser.h"
#include "screens/main/MainUIFrame.h"
#include "screens/map/DoRiVazuMgr.h"

#include "engine/core/GameObject.h"

#include <functional>

class JobsDoneTest : public ProgressTestApp {
protected:
    void SetUp() override {
        ProgressTestApp::SetUp();
        AddRoute(20001);
        board = engine::GameObject::Create("board")->AddComponent<DoRiVazuMgr>();
        ClearRecords();
    }
    void Open(int id, bool open) {
        GUIFrameMgr& gui = *game().GUIFrameMgr();
        if (!gui.GetFrame(id)) gui.RegisterFrame(id);
        if (open) gui.Active(id);
        else gui.DeActive(id);
        gui.Update();
    }
    DoRiVazuMgr* board = nullptr;
};

TEST_F(JobsDoneTest, ANewRouteOrAResearchedFoodRedrawsTheBarClosesTheSpeedUpAndStopsTheBoard) {
    struct Case {
        const char* job;
        std::function<void()> finish;
        std::function<void()> confirm;  // the NPC dialog's confirmation
    };
    const Case cases[] = {
        {"new route",
         [this] {
             company().newRouteId = 20002;
             user().OnNewRouteCompleted();
         },
         [this] { user().OnNewRouteCompletedDialogDone(); }},
        {"food research",
         [this] {
             company().newFoodId = 30101;
             user().OnResearchFoodCompleted();
         },
         [this] { user().OnConfirmFoodCompletedDialog(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        UIUtil::ShowSpeedUpDialog(1, nullptr, nullptr);
        Frames(2);
        ASSERT_EQ(Shown("speedUpDlg"), 1);
        board->bAutoMove = true;
        const int bar = ScreenRecorder::Count("MainUIFrame::taskBarUpdates");
        c.finish();
        Frames(30);  // the dialog's closing fade
        EXPECT_GT(ScreenRecorder::Count("MainUIFrame::taskBarUpdates"), bar);
        EXPECT_EQ(Shown("speedUpDlg"), 0);
        EXPECT_TRUE(board->bAutoMove) << "the board rolls on until the news is confirmed";
        c.confirm();
        EXPECT_FALSE(board->bAutoMove);
        for (auto* v : UITestUtil::OpenDialogViews()) v->CloseNow();
        Frames(2);
        ClearRecords();
    }
    EXPECT_TRUE(user().IsFoodResearched(30101));
    EXPECT_TRUE(user().GetRoute(20002));
}

// A level-up stops the board's automatic throws when the city detail is open and the
// main screen is not; with the main screen open it redraws the task bar instead.
TEST_F(JobsDoneTest, ALevelUpStopsTheBoardOnlyFromTheCityDetail) {
    for (auto& [id, row] : game().GDHolder()->allComplayLevels) row->standards.clear(), row->values.clear();
    struct Case {
        bool mainOpen, cityOpen, stopped;
    };
    for (const Case& c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.mainOpen) + std::to_string(c.cityOpen));
        Open(GUIFrameID::MainUIFrame, c.mainOpen);
        Open(GUIFrameID::CityDetailFrame, c.cityOpen);
        board->bAutoMove = true;
        const int bar = ScreenRecorder::Count("MainUIFrame::taskBarUpdates");
        ASSERT_TRUE(company().CheckUpgradeLevel());
        EXPECT_EQ(board->bAutoMove, !c.stopped);
        EXPECT_EQ(ScreenRecorder::Count("MainUIFrame::taskBarUpdates") > bar, c.mainOpen);
    }
}
