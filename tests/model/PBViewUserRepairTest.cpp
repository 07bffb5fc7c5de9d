/*
 * Runs the repair a loaded player record goes through, PBViewUser::CheckMemberParameters, over
 * records with null, stale or half-filled members, and checks what it rebuilds and what it leaves
 * alone. The fixture puts a few rows into the design tables the repair reads; a test then damages
 * the current user's record or swaps in another, calls the repair and reads the same record back.
 * Several tests call it twice, because a second run must change nothing that is already sound. Two
 * tests stay outside the repair and cover object creation through UnlockObject and the purchase
 * counters.
 */
#include "support/ModelTestApp.h"

#include "model/DataSysUser.h"
#include "support/CompanyFixture.h"

#include "engine/core/Prefs.h"

class RepairTest : public ModelTestApp {
protected:
    void SetUp() override {
        ModelTestApp::SetUp();
        auto& d = *game().GDHolder();
        for (int32_t id : {30001, 30002}) {
            auto t = std::make_shared<DailyTaskConfig>();
            t->id = id;
            // 30001 is open and 30002 closed. The daily task test also uses 39999, which has no
            // row here, so it meets an open, a closed and an unknown id.
            t->bOpen = id == 30001;
            d.dailyTasks.push_back(t);
        }
        auto person = std::make_shared<PeopleConfig>();
        person->id = 11064;
        d.peopleConfDic.TryAdd(11064, person);
        auto gate = std::make_shared<ObjectConfig>();
        gate->id = 10003;
        // These two add-ons are what the gate test later expects to find at gates 1 and 2.
        gate->addOns = {10007, 10012};
        d.allObjectsDic.TryAdd(10003, gate);
    }
};

TEST_F(RepairTest, AnAllZeroRecordIsRebuiltWithoutACrash) {
    // make_shared skips New() and its defaults, so the lists, the boards and the company all start
    // null.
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
    // The record's own date is 0, so these values hold only while the test app's clock stands at
    // 17 May 2026. A record that already has a date keeps it, as the mid-game user shows further
    // down.
    EXPECT_EQ(u.newGameMonth, 5);
    EXPECT_EQ(u.newGameDay, 17);
}

TEST_F(RepairTest, NullStorageGridsBecomeIdleGridsKeepingTheUnlockedPrefix) {
    auto& u = *user().viewUser;
    auto& grids = u.myCompany->foodStorage;
    grids = engine::List<std::shared_ptr<PBViewCompany::PBFoodStorage>>::Empty();
    for (int i = 0; i < 6; ++i) {
        auto g = PBViewCompany::PBFoodStorage::New();
        // Grids 0 to 2 are unlocked and 3 to 5 locked; grid 2 alone holds stock, 5 of food 30101.
        g->unlocked = i < 3;
        g->foodId = i == 2 ? 30101 : 0;
        g->count = i == 2 ? 5 : 0;
        grids.Add(g);
    }
    // A null grid has lost its own unlocked flag, so the repair has to take it from the position.
    // Grid 1 lies before the unlocked grid 2 and comes back unlocked; grid 4 lies past the prefix
    // and comes back locked.
    grids[1] = nullptr;  // inside the unlocked prefix
    grids[4] = nullptr;  // among the locked grids
    u.CheckMemberParameters();
    for (const auto& g : grids) ASSERT_TRUE(g);
    EXPECT_TRUE(grids[1]->unlocked);
    EXPECT_EQ(grids[1]->foodId, 0);
    EXPECT_EQ(grids[1]->count, 0);
    EXPECT_FALSE(grids[4]->unlocked);
    EXPECT_EQ(grids[4]->foodId, 0);
    EXPECT_EQ(grids[2]->count, 5);
    EXPECT_TRUE(u.myCompany->IsFoodStorageSound());
    // Grids 0, 1 and 2. A locked grid 1 would break the prefix and lower this count.
    EXPECT_EQ(u.myCompany->GetUnlockedStorageGridCount(), 3);
}

TEST_F(RepairTest, ACard2TaskListFromAnOldFileResetsTheBoards) {
    auto& u = *user().viewUser;
    u.commersialType2CardBoard[3] = 9;
    // The boards themselves are present here, so it is the null task list alone that triggers
    // their reset.
    u.commersialType2TaskDone.SetNull();
    u.CheckMemberParameters();
    EXPECT_EQ(u.commersialType2CardBoard[3], 0);
    // The first repair left a task list that is no longer null, so the second run must keep this
    // 9.
    u.commersialType2CardBoard[3] = 9;
    u.CheckMemberParameters();
    EXPECT_EQ(u.commersialType2CardBoard[3], 9);
}

TEST_F(RepairTest, DailyTasksAreDrawnAnewWhenAnyIsMissingOrClosed) {
    struct Case {
        engine::List<int32_t> tasks;
        bool reset;
    };
    // One open task is kept. An empty list, a closed task or an id without a row each cause a
    // reset, even when 30001 stands beside it.
    const Case cases[] = {{{30001}, false}, {{}, true}, {{30001, 30002}, true}, {{30001, 39999}, true}};
    for (const auto& k : cases) {
        auto& u = *user().viewUser;
        u.curDailyTasks = k.tasks;
        // Progress is set again for each case, so a reset shows as cleared values and a kept list
        // as untouched ones.
        u.dailyTaskDone = {30001};
        u.dailyTaskGrandRewardGot = true;
        u.CheckMemberParameters();
        EXPECT_EQ(u.dailyTaskDone.empty(), k.reset);
        EXPECT_EQ(u.dailyTaskGrandRewardGot, !k.reset);
        // The reset leaves the list empty; the repair itself puts no new tasks in it.
        if (k.reset) { EXPECT_TRUE(u.curDailyTasks.empty()); }
    }
}

TEST_F(RepairTest, NamesNamelessCrewAndGivesEveryGateItsAddOns) {
    user().viewUser = fixture::MidGameUser();
    // Taken after the swap, since a reference to the earlier record would dangle once that record
    // is replaced.
    auto& u = *user().viewUser;
    u.CheckMemberParameters();
    auto& c = *u.myCompany;
    EXPECT_FALSE(c.allEmployees[0]->eName.IsNull());  // 11064 had no name; the design row gives one
    EXPECT_EQ(c.allEmployees[1]->eName, "Ann Pilot");
    for (int32_t gate : {1, 2})
        for (int32_t addOn : {10007, 10012}) {
            auto o = user().GetContainerObject(addOn, gate);
            ASSERT_NE(o, nullptr) << addOn << " at gate " << gate;
            EXPECT_EQ(o->type, addOn);
        }
    u.CheckMemberParameters();  // again: nothing more is created
    // One object for each of the two gates. A repair that created them again would give 4.
    EXPECT_EQ(c.allObjects.Find(10007)->Count(), 2);
    EXPECT_EQ(u.newGameYear, 2026);  // kept
    EXPECT_EQ(u.newGameMonth, 3);
}

TEST_F(RepairTest, ObjectsAreCreatedOnceWithTheirPartsRoutesAndAddOns) {
    auto& d = *game().GDHolder();
    auto desk = std::make_shared<ObjectConfig>();
    desk->id = 10001;
    desk->bContainer = desk->bParam = true;
    desk->children = {11001, 11002};
    // Levels are matched to children by index: 11001 gets 1, and 11002, which has no entry, gets
    // 0.
    desk->childrenInitLevel = {1};  // a short level list gives 0
    desk->addOns = {10007};
    d.allObjectsDic.TryAdd(10001, desk);
    // Only 20002 and 20005 belong to gate 2, so they are what the desk unlocked there lists in
    // paramList; 20003 is at gate 1.
    for (auto [id, gate] : {std::pair{20002, 2}, std::pair{20003, 1}, std::pair{20005, 2}}) {
        auto row = std::make_shared<RouteConfig>();
        row->id = id;
        row->gateNumber = gate;
        d.allRouteDic.TryAdd(id, row);
        auto r = PBRoute::New();
        r->type = id;
        company().allRoutes.Add(r);
    }
    // The second call must find the object the first one made, which is why the count below stays
    // at 1.
    user().UnlockObject(10001, 2);
    user().UnlockObject(10001, 2);
    auto o = user().GetContainerObject(10001, 2);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(company().allObjects.Find(10001)->Count(), 1);
    EXPECT_EQ(o->paramList, (engine::List<int32_t>{20002, 20005}));
    EXPECT_EQ(*o->children.Find(11001), 1);
    EXPECT_EQ(*o->children.Find(11002), 0);
    // Nobody unlocked 10007 directly; it came with the desk, at the same gate.
    auto addOn = user().GetContainerObject(10007, 2);
    ASSERT_NE(addOn, nullptr);
    EXPECT_TRUE(addOn->children.IsNull());  // no design row
    EXPECT_TRUE(addOn->paramList.IsNull());
    EXPECT_EQ(user().GetContainerObject(10001, 3), nullptr);
    EXPECT_EQ(user().GetContainerObject(19999, 1), nullptr);
}

TEST_F(RepairTest, PurchaseCountsByProductAndByShopItem) {
    auto& u = *user().viewUser;
    auto& iap = *game().PurchaseMgr();
    auto product = [&](int32_t id, const char* productId, bool onlyDiamond) {
        auto p = std::make_shared<IAPMgr::PurchaseItemInfo>();
        p->id = id;
        p->productId = productId;
        p->bOnlyDiamond = onlyDiamond;
        iap.items.push_back(p);
    };
    product(7001, "diamondpacka_001", true);
    product(7005, "skipads_001", false);
    // An id without a product gives -1, while a known product never bought gives 0.
    EXPECT_EQ(u.GetPurchaseItemBoughtTimesByName(7999), -1);
    EXPECT_EQ(u.GetPurchaseItemBoughtTimesByName(7005), 0);
    u.AddPurchaseItem("skipads_001");
    // This product is not marked as diamonds only, so buying it does not count as a diamond
    // purchase.
    EXPECT_FALSE(u.AnyDiamondBought());
    u.AddPurchaseItem("diamondpacka_001");
    u.AddPurchaseItem("diamondpacka_001");
    EXPECT_EQ(u.GetPurchaseItemBoughtTimes("diamondpacka_001"), 2);
    EXPECT_EQ(u.GetPurchaseItemBoughtTimesByName(7005), 1);
    EXPECT_TRUE(u.AnyDiamondBought());
}

TEST_F(RepairTest, OldReviewsAreClearedOncePerInstallation) {
    user().viewUser = fixture::MidGameUser();
    auto& c = *user().viewUser->myCompany;
    c.trainBook1GamesDone = 2;
    c.allRoutes[0]->newReviewCount = 1;
    user().viewUser->CheckMemberParameters();
    for (auto& r : c.allRoutes) {
        EXPECT_TRUE(r->reviews.empty());
        EXPECT_TRUE(r->reviewPassenger.empty());
        EXPECT_EQ(r->totalReviewCount + r->goodReviewCount + r->newReviewCount, 0);
    }
    EXPECT_EQ(c.trainBook1GamesDone, 0);
    // The mark is kept in the preferences, not in the player record, so it also holds for records
    // loaded later.
    EXPECT_EQ(engine::Prefs::Current().GetInt("V1.1.5ReviewCleared"), 1);
    // With the mark set, a review written from now on must outlive the next repair, and so must
    // the training count.
    c.allRoutes[0]->reviews = {90001};
    c.trainBook1GamesDone = 2;
    user().viewUser->CheckMemberParameters();
    EXPECT_EQ(c.allRoutes[0]->reviews.Count(), 1);
    EXPECT_EQ(c.trainBook1GamesDone, 2);
}
