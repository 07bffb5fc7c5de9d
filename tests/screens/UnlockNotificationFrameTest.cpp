// The unlock notice's fly: every entry leaves the grid and flies to the main
// screen's personal tab, which nothing sets, so to the centre.
#include "screens/ActivityFixture.h"

#include "design/UnlockConfig.h"
#include "gui/GUIFrameID.h"
#include "gui/widgets/BezierVFX2D.h"
#include "screens/activity/UnlockNotificationFrame.h"

namespace {
class UnlockNotificationFrameTest : public ActivityFixture {};
}  // namespace

TEST_F(UnlockNotificationFrameTest, FlyDetachesEveryEntryAndSendsItToThePersonalTab) {
    UnlockNotificationFrame::unlockFunctions.clear();
    for (int32_t type : {4, 6}) {
        UnlockConfig e;
        e.type = type;
        e.count = 2;
        UnlockNotificationFrame::unlockFunctions.push_back(e);
    }
    Open(GUIFrameID::UnlockNotification);
    engine::GameObject* grid = Find(GUIFrameID::UnlockNotification, "content/itemGrid");
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->childCount(), 2);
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
