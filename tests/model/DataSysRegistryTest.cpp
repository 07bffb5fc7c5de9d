/*
 * Checks the registry that keeps shared service objects by integer id, the factory that fills it
 * with the player and shop services, and the state a new player service starts with. The registry
 * tests use a service that writes its lifecycle calls to a log, so that a whole shutdown can be
 * compared in order. The last test adds its own unlock rows and follows them through the level
 * check into the feature flags of the player record.
 */
#include "support/ModelTestApp.h"

#include "model/DataSysID.h"
#include "model/DataSysShop.h"
#include "model/DataSysUser.h"

#include <vector>

namespace {
// The log is held by reference, so the vector must outlive the service. Active and DeActive call
// the base first, which keeps the IsActive state right while the call is logged.
class CountingSys : public DataSys {
public:
    CountingSys(int32_t id, std::vector<std::string>& log) : DataSys(id), log_(log) {}
    void Active() override {
        DataSys::Active();
        log_.push_back("active " + std::to_string(ID()));
    }
    void DeActive() override {
        DataSys::DeActive();
        log_.push_back("deactive " + std::to_string(ID()));
    }
    void Release() override { log_.push_back("release " + std::to_string(ID())); }

private:
    std::vector<std::string>& log_;
};
}  // namespace

TEST(DataSysMgr, KeepsTheFirstObjectOfAnIdAndAnswersNullForOthers) {
    DataSysMgr mgr;
    auto first = std::make_shared<DataSysShop>(10);
    mgr.Register(first);
    // The id is taken, so this object is dropped and the lookup still returns the first pointer.
    // The null after it is ignored.
    mgr.Register(std::make_shared<DataSysShop>(10));
    mgr.Register(nullptr);
    EXPECT_EQ(mgr.GetDataSys(10), first);
    EXPECT_EQ(mgr.GetDataSys(12), nullptr);
    EXPECT_EQ(mgr.GetDataSys(0), nullptr);
    EXPECT_EQ(mgr.GetDataSys<DataSysUser>(10), nullptr);  // registered, but not the player service
    // Removing an id that was never registered must not disturb the others.
    mgr.UnRegister(12);
    EXPECT_TRUE(mgr.IsRegister(10));
    mgr.UnRegister(10);
    EXPECT_FALSE(mgr.IsRegister(10));
}

TEST(DataSysMgr, ShutdownDeactivatesInActivationOrderThenReleasesAll) {
    std::vector<std::string> log;
    DataSysMgr mgr;
    mgr.Register(std::make_shared<CountingSys>(10, log));
    mgr.Register(std::make_shared<CountingSys>(11, log));
    // 11 is activated before 10, against the order of registration, so the log can tell the two
    // orders apart. The repeated 10 and the unknown 12 leave no trace in the list.
    mgr.Active(11);
    mgr.Active(10);
    mgr.Active(10);
    mgr.Active(12);
    EXPECT_EQ(mgr.ActiveList(), (std::vector<int32_t>{11, 10}));
    EXPECT_TRUE(mgr.GetDataSys(11)->IsActive());
    mgr.Shutdown();
    // Every service is deactivated before the first is released, and the release order, 10 then
    // 11, does not follow the activation order.
    EXPECT_EQ(
        log,
        (std::vector<std::string>{"active 11", "active 10", "deactive 11", "deactive 10", "release 10", "release 11"}));
    EXPECT_EQ(mgr.GetDataSys(10), nullptr);
    EXPECT_TRUE(mgr.ActiveList().empty());
}

TEST(DataSysFact, BuildsBothSystemsAndClearKeepsNothing) {
    DataSysMgr mgr;
    DataSysFact::Build(mgr);
    auto user = mgr.GetDataSys<DataSysUser>(DataSysID::DS_USER);
    ASSERT_NE(user, nullptr);
    ASSERT_NE(mgr.GetDataSys<DataSysShop>(DataSysID::DS_Shop), nullptr);
    // Build only registers the services; activating them is a separate step.
    EXPECT_FALSE(user->IsActive());
    // A second login without a clear keeps the first service and its state.
    user->viewUser->mana = 77;
    DataSysFact::Build(mgr);
    EXPECT_EQ(mgr.GetDataSys<DataSysUser>(10)->viewUser->mana, 77);
    DataSysFact::Clear(mgr);
    EXPECT_EQ(mgr.GetDataSys(10), nullptr);
    EXPECT_EQ(mgr.GetDataSys(11), nullptr);
}

TEST(DataSysUser, AFreshServiceHoldsAnEmptyRecordAndNoTimeStamp) {
    DataSysUser user(10);
    ASSERT_NE(user.viewUser, nullptr);
    ASSERT_NE(user.viewUser->myCompany, nullptr);
    EXPECT_EQ(user.viewUser->myCompany->foodStorageGridLevel, 1);
    EXPECT_EQ(user.viewUser->lotteryTickets, 1);
    EXPECT_NE(user.existingPassengers, nullptr);
    EXPECT_EQ(user.gameTimeSaved, nullptr);
    EXPECT_FALSE(user.allMails.IsNull());
    EXPECT_TRUE(user.availableCommersials.IsNull());
    EXPECT_EQ(DataSysUser::secToNxtClock, -1);
}

class FunctionUnlockTest : public ModelTestApp {
protected:
    // Appends a row to the loaded unlock table, so rows must be added before the level check runs.
    void AddUnlock(int32_t level, int32_t functionId) {
        auto row = std::make_shared<UnlockConfig>();
        row->level = level;
        row->functionId = functionId;
        game().GDHolder()->unlocks.push_back(row);
    }
};

TEST_F(FunctionUnlockTest, SetsTheFlagsOfReachedLevelsAndNeverClearsOne) {
    AddUnlock(1, 11);
    AddUnlock(2, 13);
    AddUnlock(2, 99);  // not a function: sets nothing
    AddUnlock(3, 14);
    auto& u = *user().viewUser;
    u.bLottery = true;  // set earlier
    // Level 2 reaches the rows of levels 1 and 2, so 11 opens bNewRoute and 13 opens bFood, while
    // 14 waits for level 3. No row covers the lottery, yet its flag stays set.
    company().currentLevel = 2;
    user().CheckGameFunctionalities();
    EXPECT_TRUE(u.bNewRoute);
    EXPECT_TRUE(u.bFood);
    EXPECT_FALSE(u.bStaff);
    EXPECT_TRUE(u.bLottery);
    EXPECT_FALSE(u.bCafe || u.bAdv2Mana || u.bDailyTasks || u.bSignIn || u.bReview || u.bCityDetail || u.bConstruction);
    // This sets the flags without regard to level or rows: the company is still at level 2.
    user().UnlockAllFunctionalities();
    EXPECT_TRUE(u.bCafe && u.bAdv2Mana && u.bDailyTasks && u.bSignIn && u.bLottery && u.bNewRoute && u.bConstruction &&
                u.bFood && u.bReview && u.bStaff && u.bCityDetail);
}
