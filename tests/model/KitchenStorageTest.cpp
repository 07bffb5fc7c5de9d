// Kitchen lines, research, food storage and flights loading food, on the shipped foods and rows.
#include "RulesFixture.h"

#include "design/FoodConfig.h"
#include "gui/GUIFrameID.h"
#include "design/ObjectLevelConfig.h"
#include "save/SaveLoadMgr.h"

#include <vector>

// Puts kitchen lines straight into the company, so a test can start from a chosen level and food
// without paying for them.
class KitchenStorageTest : public RulesFixture {
protected:
    // The id comes from the list's length before the add, so the first line gets id 1. Lines from
    // earlier calls in the same test stay in the company.
    std::shared_ptr<PBKitchenLine> Line(int32_t level, int32_t food) {
        auto l = PBKitchenLine::New();
        l->id = company().kitchenLines.Count() + 1;
        l->level = level;
        l->foodId = food;
        company().kitchenLines.Add(l);
        return l;
    }
    // Dereferences without a check: the index must exist and the grid must not be null, so a test
    // that nulls grid 1 must not ask for G(1).
    PBViewCompany::PBFoodStorage& G(int i) { return *company().foodStorage[static_cast<std::size_t>(i)]; }
};

TEST_F(KitchenStorageTest, TimePerPortion) {
    struct Case {
        int32_t level;
        int32_t food;
        bool speedUp;
        float expected;
    };
    // The rows fit one second less for a level gained, then a halving while the speed-up runs:
    // food 30101 takes 8 s at level 1, 7 s at level 2 and 7 / 2 = 3.5 s sped up. An unknown food
    // falls back to 10 s.
    for (const auto& k : std::vector<Case>{{1, 30101, false, 8.0f},
                                           {2, 30101, false, 7.0f},
                                           {2, 30101, true, 3.5f},
                                           {3, 30201, false, 3.0f},
                                           {1, 99999, false, 10.0f},
                                           {4, 30201, true, 1.0f}}) {
        SCOPED_TRACE(k.level * 100000 + k.food);
        // A start tick of -1 means that no speed-up is running.
        company().speedUPFoodProductionStartTick = k.speedUp ? Now() : -1;
        auto l = Line(k.level, k.food);
        EXPECT_FLOAT_EQ(l->Time4OneFood(), k.expected);
    }
    // An effect this large would push the time far below zero, so the result shows the floor of
    // one second per portion.
    design().GetObjectLevelConfig(14001, 1)->effectParam = 1000.0f;
    EXPECT_FLOAT_EQ(Line(1, 30101)->Time4OneFood(), 1.0f);
    EXPECT_EQ(Line(9, 30101)->MaxCount(), 50);  // no row
}

TEST_F(KitchenStorageTest, ATickProducesAfterTheTimeAndAFullLineKeepsCounting) {
    Grids(4);
    auto l = Line(1, 30201);  // 5 s, capacity 30
    int made = 0;
    // Counts only events that carry this line's id.
    company().OnFoodProduceOne.Add([&](int32_t id) { made += id == l->id; });
    // 99 ticks of 0.05 s make 4.95 s, just short of the 5 s a portion takes. Two more ticks follow
    // instead of one, because a hundred rounded float additions may end slightly under 5.
    for (int i = 0; i < 99; ++i) user().UpdateKitchenTime(0.05f);
    EXPECT_EQ(l->foodCount, 0);
    user().UpdateKitchenTime(0.05f);
    user().UpdateKitchenTime(0.05f);
    EXPECT_EQ(l->foodCount, 1);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Saves(), 1);
    // One portion below capacity with a whole portion's time in hand, so the next tick fills the
    // line.
    l->foodCount = 29;
    l->timeAccumulated = 5.0f;
    game().GUIFrameMgr()->Active(GUIFrameID::CityDetailFrame);  // side notices show only there
    user().UpdateKitchenTime(0.05f);
    EXPECT_TRUE(l->IsFull());
    EXPECT_TRUE(user().IsAnyKitchenLineFull());
    EXPECT_EQ(Shown("sideMsg"), 1);  // no VIP: told the line is full
    // Ten more seconds pass on the full line: the count stays at 30 while the time keeps adding
    // up. That stored time is why a single short tick after the transfer yields a portion at once.
    for (int i = 0; i < 200; ++i) user().UpdateKitchenTime(0.05f);
    EXPECT_EQ(l->foodCount, 30);
    EXPECT_GT(l->timeAccumulated, 9.9f);
    EXPECT_EQ(l->Transfer2Storage(1), 30);
    user().UpdateKitchenTime(0.05f);
    EXPECT_EQ(l->foodCount, 1);
    EXPECT_EQ(company().GetFoodCount(30201), 30);
}

TEST_F(KitchenStorageTest, VipLinesHarvestThemselvesAtDoubleYield) {
    Grids(4);
    user().viewUser->VipLevel = 1;
    auto l = Line(1, 30201);
    l->foodCount = 29;
    l->timeAccumulated = 5.0f;
    // The tick that makes portion 30 also harvests the line: its count falls to 0 and the storage
    // receives 30 x 2 = 60.
    user().UpdateKitchenTime(0.05f);
    EXPECT_EQ(l->foodCount, 0);
    EXPECT_EQ(company().GetFoodCount(30201), 60);
    EXPECT_TRUE(Toasted(Text("autoHarvestedFood")));
}

TEST_F(KitchenStorageTest, OfflineProductionStopsAtCapacity) {
    auto l = Line(1, 30101);
    l->foodCount = 10;
    l->timeAccumulated = 2.0f;
    // Food 0 means nothing is assigned, so this line must stay empty through the offline run.
    auto idle = Line(1, 0);
    // Three hours at 8 s a portion would give 1350, but the line stops at 30. The 2 s already
    // accumulated stay as they were.
    user().KitchenWorkOffline(3 * 3600);
    EXPECT_EQ(l->foodCount, 30);
    EXPECT_FLOAT_EQ(l->timeAccumulated, 2.0f);
    EXPECT_EQ(idle->foodCount, 0);
    l->foodCount = 0;
    // 20 s hold two whole portions; with the 2 s carried over it would be 22 s, which is still
    // two.
    user().KitchenWorkOffline(20);
    EXPECT_EQ(l->foodCount, 2);
}

TEST_F(KitchenStorageTest, AHarvestWithoutAGridKeepsThePortions) {
    // Both grids get taken by other foods, so a third food has nowhere to go.
    Grids(2);
    company().AddFoodStorage(30101, 5);
    company().AddFoodStorage(30102, 5);
    auto l = Line(1, 30201);
    l->foodCount = 12;
    EXPECT_FALSE(company().CheckEnoughFoodStorageGrid(30201));
    // The transfer reports 0 and must leave the 12 portions on the line, or a refused harvest
    // would destroy food.
    EXPECT_EQ(l->Transfer2Storage(1), 0);
    EXPECT_EQ(l->foodCount, 12);
    EXPECT_TRUE(Toasted(Text("moreShelfNeeded")));
    // A food already in storage goes to its own grid and needs no free one.
    EXPECT_TRUE(company().CheckEnoughFoodStorageGrid(30101));
    l->ChangeFood(30101);  // the storage had no grid: the portions are dropped
    EXPECT_EQ(l->foodId, 30101);
    EXPECT_EQ(l->foodCount, 0);
}

TEST_F(KitchenStorageTest, ConsumingFromAGrid) {
    struct Case {
        int32_t stock, take, consumed, left;
        bool idle;
        bool news;
    };
    // Consumption is all or nothing: 40 from 35 takes none, while 35 from 35 empties the grid and
    // frees it by setting its food to 0. The notice depends on what remains, not on success: 8
    // left after a refused request shows it, 35 left does not.
    for (const auto& k : std::vector<Case>{{35, 30, 30, 5, false, true},
                                           {35, 35, 35, 0, true, true},
                                           {35, 40, 0, 35, false, false},
                                           {8, 9, 0, 8, false, true},
                                           {100, 10, 10, 90, false, false}}) {
        SCOPED_TRACE(k.stock * 100 + k.take);
        Grids(4);
        ClearRecords();
        company().AddFoodStorage(30101, k.stock);
        EXPECT_EQ(company().ConsumeFoodFromStorage(30101, k.take), k.consumed);
        EXPECT_EQ(G(0).count, k.left);
        EXPECT_EQ(G(0).foodId == 0, k.idle);
        EXPECT_EQ(Shown("scrollMsg"), k.news ? 1 : 0);
    }
    // A food without a grid gives nothing and still counts as low.
    EXPECT_EQ(company().ConsumeFoodFromStorage(30404, 3), 0);
    EXPECT_TRUE(company().IsFoodLowStorage(30404));
}

TEST_F(KitchenStorageTest, AFlightLoadsWhatTheHostessLeavesItNeed) {
    Grids(4);
    auto r = AddRoute(20001);
    auto h = Hire(12002);  // saves 20 % of the meals
    r->AssignHostress(h, 0);
    r->AssignFood(0, 30101);
    r->AssignFood(2, 30201);
    r->AssignFood(3, 30301);  // no such slot
    company().AddFoodStorage(30101, 100);
    company().AddFoodStorage(30201, 20);
    auto f = AddFlight(*r, 40);
    // 40 x 2 foods = 80 meals, less 20 % = 64, or 32 of each food. The food offered to slot 3 adds
    // nothing.
    EXPECT_EQ(f->GetFoodCountNeeded(), 64);
    f->LoadFood();
    EXPECT_TRUE(f->bFoodNotEnough);
    // 32 of the first food plus the 20 that exist of the second. A short food is loaded as far as
    // it goes, unlike a plain ConsumeFoodFromStorage, which gives nothing when asked for more than
    // the stock.
    EXPECT_EQ(f->foodsProvided, 52);
    EXPECT_EQ(company().GetFoodCount(30101), 68);
    EXPECT_EQ(G(1).foodId, 0);  // emptied
    EXPECT_TRUE(company().IsFoodStorageSound());
}

TEST_F(KitchenStorageTest, ResearchFollowsTheOrderOfEachCategory) {
    auto ready = [&](int32_t id) { return user().IsFoodReady2Research(id); };
    EXPECT_TRUE(ready(30101));
    EXPECT_TRUE(ready(30201));
    EXPECT_FALSE(ready(30102));
    EXPECT_FALSE(ready(30401));  // city specials never
    EXPECT_TRUE(user().StartResearchFood(30101));
    EXPECT_TRUE(Toasted(Text("startResearch")));
    EXPECT_FALSE(ready(30201));  // nothing while research runs
    EXPECT_FALSE(user().CheckResearchFoodCompleted());
    Advance(30);
    EXPECT_TRUE(user().CheckResearchFoodCompleted());
    // Completion takes two steps: the check reports that the time is up, then this call marks the
    // food researched, ends the research, writes a backup and opens the NPC dialog.
    user().OnResearchFoodCompleted();
    EXPECT_TRUE(user().IsFoodResearched(30101));
    EXPECT_FALSE(user().IsResearchingFood());
    EXPECT_EQ(SaveLoadMgr::SaveBakCount(), 1);
    EXPECT_EQ(Shown("npcDialog"), 1);
    // Finishing 30101 opens its direct successor; 30103 still waits for 30102.
    EXPECT_TRUE(ready(30102));
    EXPECT_FALSE(ready(30103));
    EXPECT_EQ(company().Cash(), 1000000 - 300);
    // Too little cash for the next research. The refusal must leave newFoodId at 0, or the company
    // would look busy with a job that never began.
    company().SetCash(10);
    EXPECT_FALSE(user().StartResearchFood(30102));
    EXPECT_EQ(company().newFoodId, 0);
}

TEST_F(KitchenStorageTest, SpeedUpRunsFiveMinutes) {
    // With no uses left the speed-up still starts, and the counter must stay at 0 instead of going
    // negative.
    user().viewUser->timesLeftForAdv2SpeedUpFoodProduction = 0;
    user().StartSpeedUpFoodProduction();
    EXPECT_EQ(user().viewUser->timesLeftForAdv2SpeedUpFoodProduction, 0);
    EXPECT_TRUE(user().IsSpeedUpFoodProduction());
    // Of the 300 s one is left, so the check still says no; the next second completes the
    // speed-up.
    Advance(299);
    EXPECT_EQ(user().GetSpeedUpFoodProductionLeftTime(), 1);
    EXPECT_FALSE(user().CheckSpeedUpFoodProductionCompleted());
    Advance(1);
    EXPECT_TRUE(user().CheckSpeedUpFoodProductionCompleted());
    user().OnSpeedUpFoodProductionCompleted();
    EXPECT_FALSE(user().IsSpeedUpFoodProduction());
}

TEST_F(KitchenStorageTest, LinesAndStorageUpgradesWithTheirRefusals) {
    Grids(4);
    company().currentLevel = 2;
    EXPECT_TRUE(user().AddKitchenLine(0, false));  // the first line is free
    // A second line needs company level 3 and the company has 2, the two numbers in the toast.
    EXPECT_FALSE(user().AddKitchenLine(0, true));
    EXPECT_TRUE(Toasted(ModelContext::Format(Text("needLevel"), {"3", "2"})));
    auto l = user().GetKitchenLineById(1);
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->CanUpgrade());
    EXPECT_FALSE(l->Upgrade());
    EXPECT_TRUE(user().UpgradeFoodStorageGridByMoney());  // level 2: 8 grids for 2000
    EXPECT_EQ(company().GetUnlockedStorageGridCount(), 8);
    EXPECT_EQ(company().Cash(), 1000000 - 2000);
    // 5 is the highest grid level, so the next refusal comes from the level and not from the cash,
    // which is still ample.
    company().foodStorageGridLevel = 5;
    ClearRecords();
    EXPECT_FALSE(user().UpgradeFoodStorageGridByMoney());
    EXPECT_TRUE(Toasted(Text("getHighestLevel")));
    company().currentLevel = 5;
    l->level = 4;
    EXPECT_FALSE(l->CanUpgrade());
    company().currentLevel = 3;
    EXPECT_TRUE(user().UpgradeFoodStorageCapacity());
    EXPECT_EQ(company().foodStorageLevel, 2);
    EXPECT_FALSE(user().UpgradeFoodStorageCapacity());  // level 3 needs company level 6
}

TEST_F(KitchenStorageTest, RearrangeMovesFoodsForward) {
    Grids(5);
    // Puts foods 30101, 30103 and 30105 into grids 0, 2 and 4 with counts 10, 12 and 14.
    // Rearranging must keep this order and carry the count along with its food.
    for (int i : {0, 2, 4}) {
        G(i).foodId = 30101 + i;
        G(i).count = 10 + i;
    }
    EXPECT_TRUE(user().RearrangeFoodStorage());
    EXPECT_EQ(G(0).foodId, 30101);
    EXPECT_EQ(G(1).foodId, 30103);
    EXPECT_EQ(G(1).count, 12);
    EXPECT_EQ(G(2).foodId, 30105);
    EXPECT_EQ(G(3).foodId, 0);
    EXPECT_EQ(G(4).foodId, 0);
    EXPECT_FALSE(user().RearrangeFoodStorage());  // nothing left to move
    auto r = AddRoute(20001);
    r->AssignFood(1, 30103);
    // Discarding a food also clears it from the route slot that served it; a second discard finds
    // no stock and returns false.
    EXPECT_TRUE(user().DiscardFoodStorage(30103));
    EXPECT_EQ(r->foodIds[1], 0);
    EXPECT_FALSE(user().DiscardFoodStorage(30103));
}

TEST_F(KitchenStorageTest, RearrangeSkipsNullAndLockedGridsOfADamagedList) {
    Grids(5);
    company().foodStorage[1] = nullptr;
    G(2).unlocked = false;
    G(4).foodId = 30101;
    G(4).count = 7;
    // The food in grid 4 goes to grid 0, the first usable one. The null grid stays null and is not
    // replaced.
    EXPECT_TRUE(user().RearrangeFoodStorage());
    EXPECT_FALSE(company().foodStorage[1]);
    EXPECT_EQ(G(2).foodId, 0);  // locked: not a destination
    EXPECT_EQ(G(0).foodId, 30101);
    EXPECT_EQ(G(0).count, 7);
    EXPECT_EQ(G(4).foodId, 0);
    EXPECT_EQ(G(4).count, 0);

    Grids(5);
    company().foodStorage[1] = nullptr;
    // Grid 2 is open this time, so it is first a source and then a destination: its food moves to
    // grid 0, which frees it for the food of grid 3.
    G(2).foodId = 30101;
    G(2).count = 2;
    G(3).foodId = 30102;
    G(3).count = 3;
    EXPECT_TRUE(user().RearrangeFoodStorage());
    EXPECT_EQ(G(0).foodId, 30101);
    EXPECT_EQ(G(0).count, 2);
    EXPECT_EQ(G(2).foodId, 30102);  // the null grid is passed over
    EXPECT_EQ(G(2).count, 3);
    EXPECT_EQ(G(3).foodId, 0);
}

TEST_F(KitchenStorageTest, UnlockingKeepsThePrefixAndMergesAFoodHeldTwice) {
    Grids(2);
    G(0).foodId = 30101;
    G(0).count = 4;
    G(3).foodId = 30101;  // a locked grid holding the same food
    G(3).count = 6;
    // Unlocking index 3 opens index 2 as well, since the open grids must run unbroken from 0: the
    // count goes from 2 to 4. The food held twice is merged, 4 + 6 = 10.
    company().UnlockStorageGrid(3);
    EXPECT_TRUE(company().IsFoodStorageSound());
    EXPECT_EQ(company().GetUnlockedStorageGridCount(), 4);
    EXPECT_EQ(company().GetFoodCount(30101), 10);
    // Food 0 marks an empty grid, so it cannot be stored, and a negative amount is refused instead
    // of acting as a withdrawal.
    EXPECT_FALSE(company().AddFoodStorage(0, 5));
    EXPECT_FALSE(company().AddFoodStorage(30102, -5));
}

TEST_F(KitchenStorageTest, InvariantsHoldUnderRandomSequences) {
    // The fixed seed repeats the same sequence, so a failure can be replayed from the run and step
    // in its message.
    engine::Random rnd(2024);
    const std::vector<int32_t> foods = {30101, 30102, 30103, 30201, 30202, 30301, 30302, 30401, 30402};
    for (int run = 0; run < 20; ++run) {
        Grids(4);
        // Level 1 goes with four open grids. Without the reset, the level reached in one run would
        // carry over and use up the upgrades of the next.
        company().foodStorageGridLevel = 1;
        for (int step = 0; step < 300; ++step) {
            // Range leaves out its upper bound, so the list's size is a valid limit and the switch
            // below gets 0 to 5.
            const int32_t food = foods[static_cast<std::size_t>(rnd.Range(0, static_cast<int32_t>(foods.size())))];
            const int32_t amount = rnd.Range(0, 40);
            int64_t before = company().GetFoodCount(food);
            switch (rnd.Range(0, 6)) {
                case 0:
                case 1: {
                    const bool stored = company().AddFoodStorage(food, amount);
                    // An add stores the whole amount or nothing.
                    EXPECT_EQ(company().GetFoodCount(food), before + (stored ? amount : 0));
                    break;
                }
                case 2: {
                    const int32_t taken = company().ConsumeFoodFromStorage(food, amount);
                    // The total must fall by exactly the number returned, including 0 for a
                    // refused request.
                    EXPECT_EQ(company().GetFoodCount(food), before - taken);
                    break;
                }
                case 3: company().DiscardFood(food); break;
                case 4: company().RearrangeFoodStorage(); break;
                case 5:
                    // About one step in sixty gets here, so a run also spends many steps with few
                    // grids; the level check stops at the highest level.
                    if (rnd.Range(0, 10) == 0 && company().foodStorageGridLevel < 5)
                        user().UpgradeFoodStorageGridDone();
                    break;
            }
            ASSERT_TRUE(company().IsFoodStorageSound()) << "run " << run << " step " << step;
            for (const auto& g : company().foodStorage) ASSERT_GE(g->count, 0);
        }
    }
}
