// The task screen through taps on its template: a claim of each reward type
// grants it, the list keeps two route improvements of four tasks, a claim moves
// the bar, and the build from the screen keeps the build list's conditions.
#include "screens/ActivityFixture.h"

#include "design/MainTaskConfig.h"
#include "design/TaskCategory.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "gui/GUIFrameID.h"
#include "gui/LocalizationLabels.h"
#include "model/PBViewCompany.h"
#include "screens/activity/TaskFrame.h"
#include "screens/activity/TaskWrapper.h"
#include "screens/activity/UnlockNotificationFrame.h"

#include "engine/ui/UISprite.h"

#include <functional>

namespace {
constexpr int kTask = GUIFrameID::TaskFrame;
const char* const kFirst = "content/itemGrid/MainTaskItem(Clone)";

class TaskFrameTest : public ActivityFixture {
protected:
    // A task of `count` 0 the company has done already.
    std::shared_ptr<MainTaskConfig> Row(int32_t id, int32_t category, int32_t rewardType, int32_t count = 0) {
        auto t = std::make_shared<MainTaskConfig>();
        t->id = id;
        t->category = category;
        t->count = count;
        t->rewardType = rewardType;
        t->rewardCount = t->rewardCount4IAP = 7;
        return t;
    }
    void Current(std::vector<std::shared_ptr<MainTaskConfig>> rows) {
        fields().currentTaskList = engine::List<std::shared_ptr<MainTaskConfig>>::Empty();
        for (auto& r : rows) fields().currentTaskList.Add(r);
    }
};
}  // namespace

TEST_F(TaskFrameTest, AClaimOfEachRewardTypeGrantsIt) {
    struct Case {
        int32_t type;
        std::function<int64_t()> read;  // the balance the reward adds to
        int64_t granted;
    };
    // Types 2 and 3 take the task and pay nothing, neither cash nor diamonds.
    const Case cases[] = {
        {0, [this] { return Cash(); }, 7},
        {1, [this] { return int64_t{record().mana}; }, 7},
        {2, [this] { return Cash(); }, 0},
        {2, [this] { return int64_t{record().mana}; }, 0},
        {3, [this] { return int64_t{record().mana}; }, 0},
        {3, [this] { return Cash(); }, 0},
        {4, [this] { return int64_t{record().myCompany->trainBook1Count}; }, 7},
        {5, [this] { return int64_t{record().myCompany->trainBook2Count}; }, 7},
        {6, [this] { return int64_t{record().recoverSteminaDrink}; }, 7},
        {7, [this] { return int64_t{record().myCompany->energy}; }, 7},
        {8, [this] { return int64_t{record().myCompany->remoteDice}; }, 7},
    };
    int32_t id = 900;
    for (const Case& c : cases) {
        ++id;
        record().currentAccumulateMainTaskGot = 0;  // no tenth claim's bonus in between
        Current({Row(id, TaskCategory::companyLevel, c.type)});
        Open(kTask);
        ASSERT_TRUE(Find(kTask, std::string(kFirst) + "/getRewardBtn")->activeSelf()) << c.type;
        EXPECT_FALSE(Find(kTask, std::string(kFirst) + "/goBtn")->activeSelf());
        const int64_t before = c.read();
        const int32_t got = record().currentAccumulateMainTaskGot;
        Tap(kTask, std::string(kFirst) + "/getRewardBtn");
        EXPECT_EQ(c.read() - before, c.granted) << "reward type " << c.type;
        EXPECT_TRUE(record().mainTaskRewardGot.Contains(id));
        EXPECT_EQ(record().currentAccumulateMainTaskGot, got + 1);
        if (c.type >= 4) {
            ASSERT_EQ(UnlockNotificationFrame::unlockFunctions.get().size(), 1u);
            EXPECT_EQ(UnlockNotificationFrame::unlockFunctions.get()[0].type, c.type);
            Close(GUIFrameID::UnlockNotification);
        } else {
            EXPECT_TRUE(UnlockNotificationFrame::unlockFunctions.get().empty()) << "a notice for type " << c.type;
        }
        Close(kTask);
    }
}

TEST_F(TaskFrameTest, ListKeepsTwoRouteImprovementsOfFourTasksAndTheBarFollowsClaims) {
    Current({Row(1, 14, 0, 99), Row(2, 15, 0, 99), Row(3, 16, 0, 99), Row(4, 35, 0, 99), Row(5, 36, 0, 99),
             Row(6, 30, 0, 99)});
    record().currentAccumulateMainTaskGot = 1;
    Open(kTask);
    EXPECT_EQ(Find(kTask, "content/itemGrid")->childCount(), 4);
    EXPECT_EQ(LabelText(kTask, "content/lb_progress"), "1/10");
    Pump(70);  // the bar grows to its width in one second
    EXPECT_EQ(Find(kTask, "content/sp_progress")->GetComponent<engine::UISprite>()->width(), 52);
    record().currentAccumulateMainTaskGot = 9;
    TaskFrame::RefreshAccumulateReward();
    Pump(130);
    EXPECT_EQ(Find(kTask, "content/sp_progress")->GetComponent<engine::UISprite>()->width(), 400);
    // An unfinished task's claim button jumps: category 35 opens nothing here but closes the screen;
    // an unknown category says it cannot jump and stays.
    Current({Row(7, 99, 0, 99)});
    Close(kTask);
    Open(kTask);
    EXPECT_TRUE(Find(kTask, std::string(kFirst) + "/notDoneGo")->activeSelf());
    TaskFrame::Instance->Jump(*fields().currentTaskList[0]);
    Pump(2);
    EXPECT_EQ(LastShownText("toast"), Text("hintTaskCannotJump"));
    EXPECT_TRUE(Gui().IsActive(kTask));
}

TEST_F(TaskFrameTest, BuildFromTheScreenKeepsTheLevelAndPrerequisiteConditions) {
    // The first facility type with a next level, made to ask for a company level above the player's.
    auto& design = GameDesignHolder::Current();
    int32_t type = 0;
    std::shared_ptr<ObjectLevelConfig> row;
    for (int32_t t = 1; t < 100000 && !row; ++t) {
        auto lv = design.GetObjectLevelConfig(t, lookup().GetContainerObjectUnlockedLevel(t) + 1);
        if (lv) row = lv, type = t;
    }
    ASSERT_TRUE(row);
    const float kept = row->requiredMainLv;
    row->requiredMainLv = static_cast<float>(lookup().GetPlayerLevel4FunctionalityOpen() + 3);
    testplayer::TryAddMoney(user(), row->costMoney + 1000, 0);
    const int64_t cash = Cash();
    const int32_t level = lookup().GetContainerObjectUnlockedLevel(type);
    Open(kTask);
    Send("TaskItemMsg", type);
    EXPECT_EQ(lookup().GetContainerObjectUnlockedLevel(type), level) << "not built above the company's level";
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(LastShownText("toast"),
              LocalizationLabels::Format("sys_hint_functionUnlock4Level",
                                         std::to_string(static_cast<int32_t>(row->requiredMainLv))));
    row->requiredMainLv = kept;
}
