/*
 * Sets fields of the company, route and user records by hand, calls the task methods of user() and
 * compares what they leave behind. The first tests cover the progress figure for a task and the
 * list of current main tasks, which is refilled as rewards are taken. The later ones cover the
 * diamonds paid along the way and the campaign rewards, which are kept in a separate list for each
 * campaign.
 */
#include "support/ProgressTestApp.h"

#include "design/MainTaskConfig.h"
#include "model/CommersialInfo.h"
#include "model/DataSysUser.h"

class TasksTest : public ProgressTestApp {
protected:
    // Keeps the order of currentTaskList, so a comparison with its result checks the ranking as
    // well as the choice.
    std::vector<int32_t> CurrentIds() {
        std::vector<int32_t> ids;
        for (const auto& t : user().currentTaskList) ids.push_back(t->id);
        return ids;
    }
    // Dereferences the lookup without a check, so the id must exist in the loaded design tables.
    const MainTaskConfig& Task(int32_t id) { return *game().GDHolder()->GetMainTaskConfig(id); }
};

TEST_F(TasksTest, ProgressByCategory) {
    auto r = AddRoute(20001);
    r->flights[0]->bActivated = true;
    r->airplaneLevel = 2;
    r->seatLeve = 2;
    r->cityUpgradableItems = {1, 0, 3, 0};
    r->exploration = 26;  // three spot thresholds reached: spot level 3
    company().foodsResearched.Add(30101);
    user().AddKitchenLine(0, false);
    company().currentLevel = 2;
    user().UnlockObject(10001, 1);
    user().UnlockObject(10001, 2);
    MainTaskConfig t;
    struct Case {
        int32_t category;
        int32_t param;
        int32_t progress;
    };
    // Category 3 expects 4, the sum of cityUpgradableItems, 1 + 0 + 3 + 0; counting the non-zero
    // items would give 2. Category 22 expects the spot level 3. Route 20002 and food 30102 are not
    // added by this test, so their rows expect 0.
    const Case cases[] = {
        {1, 10001, 2},  {2, 0, 2},      {3, 20001, 4},  {10, 20001, 1}, {10, 20002, 0}, {11, 20001, 1}, {14, 20001, 2},
        {15, 20001, 2}, {16, 20001, 0}, {20, 20001, 1}, {22, 20001, 3}, {30, 20001, 0}, {32, 1, 0},     {35, 30101, 1},
        {35, 30102, 0}, {36, 0, 1},     {37, 30101, 0}, {501, 0, 0},    {11, 20002, 0},
    };
    for (const auto& c : cases) {
        t.category = c.category;
        t.param = c.param;
        EXPECT_EQ(user().GetTaskStatus(t), c.progress) << c.category << " " << c.param;
    }
}

TEST_F(TasksTest, SelectionFollowsChainsAndAnnouncesOnce) {
    AddRoute(20001);
    company().currentLevel = 1;
    user().GetCurrentMainTasks();
    EXPECT_EQ(CurrentIds(), std::vector<int32_t>{1001});
    // Taking a reward must refill the list by itself, as GetCurrentMainTasks is not called again.
    user().GotMainTaskReward(Task(1001));
    EXPECT_EQ(CurrentIds(), std::vector<int32_t>{1002});
    user().GotMainTaskReward(Task(1002));
    EXPECT_EQ(CurrentIds(), (std::vector<int32_t>{1003, 1004}));
    // Both become done by one action: each announced once, and not at level 1.
    auto r = AddRoute(20002);
    r->pilot = PBViewEmployee::New();
    r->hostress = PBViewEmployee::New();
    user().CheckAnyCurrentTaskNewlyDone();
    EXPECT_EQ(Shown("toast"), 0);
    company().currentLevel = 2;
    // Puts both tasks back to not done, so the check at level 2 finds them newly done whatever the
    // check at level 1 left in the map.
    user().currentTaskStatus.Set(1003, false);
    user().currentTaskStatus.Set(1004, false);
    user().CheckAnyCurrentTaskNewlyDone();
    user().CheckAnyCurrentTaskNewlyDone();
    EXPECT_EQ(Shown("toast"), 2);
    int completes = 0;
    for (const auto& e : EventRecorder::Events()) completes += e.name == "task_complete";
    EXPECT_EQ(completes, 2);
}

TEST_F(TasksTest, AtMostThreeTasksAreCurrentTheHighestPriorityFirst) {
    AddRoute(20001);
    company().currentLevel = 1;
    // Four tasks kept from earlier lists, none rewarded yet, beside the first task of the chain.
    for (int32_t id : {1005, 1003, 1002, 1004}) user().currentTaskStatus.Set(id, false);
    user().GetCurrentMainTasks();
    // Five candidates compete for three places, so 1004 and 1005 drop out. The ids were set out of
    // order, so this order cannot come from insertion.
    EXPECT_EQ(CurrentIds(), (std::vector<int32_t>{1001, 1002, 1003}));
}

TEST_F(TasksTest, EveryTenthRewardAddsFiveDiamonds) {
    auto& u = *user().viewUser;
    // From 8, the first reward makes 9 and pays nothing; the second is the tenth, which sets the
    // counter back to 0 and pays 5.
    u.currentAccumulateMainTaskGot = 8;
    u.mana = 0;
    user().GotMainTaskReward(Task(1001));
    EXPECT_EQ(u.currentAccumulateMainTaskGot, 9);
    EXPECT_EQ(u.mana, 0);
    user().GotMainTaskReward(Task(1002));
    EXPECT_EQ(u.currentAccumulateMainTaskGot, 0);
    EXPECT_EQ(u.mana, 5);
    EXPECT_EQ(Shown("unlockNotification"), 1);
    user().GotMainTaskReward(Task(1002));  // taken twice: recorded once
    EXPECT_EQ(u.mainTaskRewardGot.vec(), (std::vector<int32_t>{1001, 1002}));
}

TEST_F(TasksTest, CampaignRewardIsRecordedInItsOwnCampaign) {
    const int64_t now = engine::DateTime(2026, 5, 17, 9, 30, 0).ToUnixSeconds();
    // The clock is set in ticks while the campaign bounds are in Unix seconds; both stand for the
    // same moment.
    user().serverDt = engine::DateTime(2026, 5, 17, 9, 30).Ticks();
    user().availableCommersials = decltype(user().availableCommersials)::Empty();
    for (int32_t category : {1, 2}) {
        auto c = std::make_shared<CommersialInfo>();
        c->category = category;
        c->startTick = now - 86400;
        c->endTick = now + 86400;
        user().availableCommersials.Add(c);
    }
    MainTaskConfig t;
    t.id = 23001;
    t.category = 501;
    t.count = 1;
    EXPECT_TRUE(user().IsCommersialTaskDone(t));
    user().GotCommersialTaskReward(t, 1);
    EXPECT_EQ(user().viewUser->commersialType1TaskDone.vec(), std::vector<int32_t>{23001});
    EXPECT_TRUE(user().viewUser->commersialType2TaskDone.empty());  // campaign 2 can still be claimed
    user().GotCommersialTaskReward(t, 2);
    EXPECT_EQ(user().viewUser->commersialType2TaskDone.vec(), std::vector<int32_t>{23001});
    user().GotCommersialTaskReward(t, 7);  // no such campaign: nothing, logged
    // With the end one second in the past, the claim for 23002 must leave the list at its single
    // entry.
    user().availableCommersials[0]->endTick = now - 1;  // campaign 1 over
    t.id = 23002;
    user().GotCommersialTaskReward(t, 1);
    EXPECT_EQ(user().viewUser->commersialType1TaskDone.Count(), 1);
}
