#include "support/ModelTestApp.h"

#include "support/CompanyFixture.h"

class RepairTest : public ModelTestApp {
protected:
    void SetUp() override {
        ModelTestApp::SetUp();
        auto& d = *game().GDHolder();
        for (int32_t id : {30001, 30002}) {
            auto t = std::make_shared<DailyTaskConfig>();
            t->id = id;
            t->bOpen = id == 30001;
            d.dailyTasks.push_back(t);
        }
        auto person = std::make_shared<PeopleConfig>();
        person->id = 40004;
        d.peopleConfDic.TryAdd(40004, person);
        auto gate = std::make_shared<ObjectConfig>();
        gate->id = 10003;
        gate->addOns = {10007, 10012};
        d.allObjectsDic.TryAdd(10003, gate);
    }
};

TEST_F(RepairTest, AnAllZeroRecordIsRebuiltWithoutACrash) {
    user().viewUser = std::make_shared<PBViewUser>();  // as read from a file that holds nothing
    auto& u = *user().viewUser;
    u.CheckMemberParameters();
    EXPECT_FALSE(u.signinRewardGotStatus.IsNull());
    EXPECT_FALSE(u.commersialType1TaskDone.IsNull());
    EXPECT_FALSE(u.commersialType2TaskDone.IsNull());
    EXPECT_EQ(u.commersialType2CardBoard.Length(), 36);
    EXPECT_EQ(u.commersialType2CardBoardStatus.Length(), 36);
    EXPECT_FALSE(u.curDailyTasks.IsNull());
    EXPECT_FALSE(u.mainTaskRewardGot.IsNull());
    EXPECT_FALSE(u.dailyInfos.IsNull());
    EXPECT_FALSE(u.purchaseItemBought.IsNull());
    ASSERT_NE(u.myCompany, nullptr);
    EXPECT_FALSE(u.myCompany->allRoutes.IsNull());
    EXPECT_FALSE(u.myCompany->allObjects.IsNull());
    // The new-game date comes from the clock.
    EXPECT_EQ(u.newGameYear, 2026);
    EXPECT_EQ(u.newGameMonth, 5);
    EXPECT_EQ(u.newGameDay, 17);
}

TEST_F(RepairTest, ACard2TaskListFromAnOldFileResetsTheBoards) {
    auto& u = *user().viewUser;
    u.commersialType2CardBoard[3] = 9;
    u.commersialType2TaskDone.SetNull();
    u.CheckMemberParameters();
    EXPECT_EQ(u.commersialType2CardBoard[3], 0);
    u.commersialType2CardBoard[3] = 9;
    u.CheckMemberParameters();
    EXPECT_EQ(u.commersialType2CardBoard[3], 9);
}

TEST_F(RepairTest, DailyTasksAreDrawnAnewWhenAnyIsMissingOrClosed) {
    struct Case { engine::List<int32_t> tasks; bool reset; };
    const Case cases[] = {{{30001}, false}, {{}, true}, {{30001, 30002}, true}, {{30001, 39999}, true}};
    for (const auto& k : cases) {
        auto& u = *user().viewUser;
        u.curDailyTasks = k.tasks;
        u.dailyTaskDone = {30001};
        u.dailyTaskGrandRewardGot = true;
        u.CheckMemberParameters();
        EXPECT_EQ(u.dailyTaskDone.empty(), k.reset);
        EXPECT_EQ(u.dailyTaskGrandRewardGot, !k.reset);
        if (k.reset) {
            EXPECT_TRUE(u.curDailyTasks.empty());
        }
    }
}

TEST_F(RepairTest, NamesNamelessCrewAndGivesEveryGateItsAddOns) {
    user().viewUser = fixture::MidGameUser();
    auto& u = *user().viewUser;
    u.CheckMemberParameters();
    auto& c = *u.myCompany;
    EXPECT_FALSE(c.allEmployees[0]->eName.IsNull());  // 40004 had no name; the design row gives one
    EXPECT_EQ(c.allEmployees[1]->eName, "Ann Pilot");
    for (int32_t gate : {1, 2})
        for (int32_t addOn : {10007, 10012}) {
            auto o = user().GetContainerObject(addOn, gate);
            ASSERT_NE(o, nullptr) << addOn << " at gate " << gate;
            EXPECT_EQ(o->type, addOn);
        }
    u.CheckMemberParameters();  // again: nothing more is created
    EXPECT_EQ(c.allObjects.Find(10007)->Count(), 2);
    EXPECT_EQ(u.newGameYear, 2026);  // kept
    EXPECT_EQ(u.newGameMonth, 3);
}
