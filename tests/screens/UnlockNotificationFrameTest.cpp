// The unlock notice's fly: every entry leaves the grid and flies to the main
// screen's personal tab, which nothing sets, so to the centre.
#include "screens/ActivityFixture.h"

#include "design/UnlockConfig.h"
#include "gui/GUIFrameID.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/widgets/BezierVFX2D.h"
#include "screens/activity/UnlockNotificationFrame.h"

#include "engine/ui/UILabel.h"

namespace {
class UnlockNotificationFrameTest : public ActivityFixture {};
}  // namespace

TEST_F(UnlockNotificationFrameTest, FlyDetachesEveryEntryAndSendsItToThePersonalTab) {
    // The list is static and outlives a test, so it is emptied here before it is filled. Entries
    // left by another test would otherwise add to the two counted below.
    UnlockNotificationFrame::unlockFunctions = {};
    for (int32_t type : {4, 6}) {
        UnlockConfig e;
        e.type = type;
        e.count = 2;
        UnlockNotificationFrame::unlockFunctions->push_back(e);
    }
    Open(GUIFrameID::UnlockNotification);
    engine::GameObject* grid = Find(GUIFrameID::UnlockNotification, "content/bg/itemGrid");
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->childCount(), 2);
    // The pointers are taken before the fly, because afterwards the grid has no children and
    // GetChild could no longer reach the entries.
    std::vector<engine::GameObject*> entries = {grid->GetChild(0), grid->GetChild(1)};
    View(GUIFrameID::UnlockNotification)->SendMessage("PlayNewRecipeItemsFly");
    EXPECT_EQ(grid->childCount(), 0);
    for (engine::GameObject* e : entries) {
        EXPECT_EQ(e->parent(), UIUtil::FindUIRoot()) << "flies above every screen";
        auto* fly = e->GetComponent<BezierVFX2D>();
        ASSERT_TRUE(fly);
        EXPECT_EQ(fly->endPosition, engine::Vector2(0.0f, 0.0f));
    }
}

TEST_F(UnlockNotificationFrameTest, ACloseInTheFirstTwoSecondsIsIgnoredAndEachEntryShowsItsCount) {
    // The list has to be filled before Open, since the grid is checked right after it with no
    // further step.
    UnlockNotificationFrame::unlockFunctions = {};
    UnlockConfig e;
    e.type = 4;
    e.count = 2;
    UnlockNotificationFrame::unlockFunctions->push_back(e);
    Open(GUIFrameID::UnlockNotification);
    engine::GameObject* grid = Find(GUIFrameID::UnlockNotification, "content/bg/itemGrid");
    ASSERT_TRUE(grid && grid->childCount() == 1);
    EXPECT_EQ(grid->GetChild(0)->Find("lb_count")->GetComponent<engine::UILabel>()->text(), "X2");
    // seconds open -> a close request closes
    const struct {
        float open;
        bool closes;
    } cases[] = {{1.9f, false}, {2.0f, true}};
    // Both rows act on one open frame, so the refused request has to come first. Writing the timer
    // directly stands in for waiting: at 1.9 the frame must still be active after the close
    // message, and at exactly 2.0 it must be gone, so the bound itself already allows a close.
    for (const auto& c : cases) {
        UnlockNotificationFrame::Instance->timeSinceAcitivated = c.open;
        MsgSender::Send(std::make_shared<QuickParamMsg>("BtnCloseMsg"));
        Pump(2);
        EXPECT_EQ(Gui().IsActive(GUIFrameID::UnlockNotification), !c.closes) << c.open;
    }
}
