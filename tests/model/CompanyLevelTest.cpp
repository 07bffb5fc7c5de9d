/*
 * Checks how a company's level follows from its standards, and what happens on the way up. A
 * level's row lists standards with the values they need; the company works out its current value
 * for each and moves up one level per check when they are all met. The tests build routes, flights
 * and objects to get known values, then ask for upgrades and look at saves, sound, frames and the
 * events sent.
 */
#include "support/ProgressTestApp.h"

#include "design/LevelConfig.h"
#include "gui/GUIFrameID.h"
#include "model/DataSysUser.h"
#include "screens/operations/LevelPreviewFrame.h"

class CompanyLevelTest : public ProgressTestApp {
protected:
    // Empties the requirements of all levels in the loaded configuration, leaving nothing to hold
    // a company back. The rows themselves stay, so the highest level is unchanged.
    void ClearStandards() {
        for (auto& [id, row] : game().GDHolder()->allComplayLevels) row->standards.clear(), row->values.clear();
    }
};

// Two routes with different settings feed the averages and totals, and each standard is then read
// through the same lookup by number.
TEST_F(CompanyLevelTest, EachStandardReadsItsCurrentValue) {
    auto a = AddRoute(20001);
    auto b = AddRoute(20002);
    a->flights[0]->bActivated = a->flights[1]->bActivated = b->flights[0]->bActivated = true;
    a->seatLeve = 3;  // 15 of service from the seats
    b->seatLeve = 1;  // 5
    company().highestDayIncome = 4321;
    // Leaves one kind of object at 4 and the other at 3. Their average of 3.5 shows that the
    // result is rounded down.
    for (int32_t gate = 1; gate <= 4; ++gate) user().UnlockObject(10001, gate);
    for (int32_t gate = 1; gate <= 3; ++gate) user().UnlockObject(10003, gate);
    // The two routes must differ in service, otherwise an average that read just one of them could
    // pass.
    ASSERT_NE(a->Satisfication(), b->Satisfication());

    using S = PBViewCompany::LevelStandard;
    struct Case {
        int32_t standard;
        int32_t expected;
    };
    const Case cases[] = {
        {S::routeCount, 2},
        {S::averageService, 10},  // (15 + 5) / 2
        {S::totalFlightCount, 3},
        {S::totalPassengerCount, 60 + 70},
        {S::airPortContainerAverageLevel, 3},  // floor((4 + 3) / 2)
        {S::highestTicketIncome, 4321},
        {S::decorationScore, 0},  // desks and gates carry no decoration
        {99, 0},
    };
    // A route average nothing reads, floored: (2 + 1) / 2 flights.
    EXPECT_EQ(company().AverageFlightCount4AllRoutes(), 1);
    for (const auto& c : cases) {
        EXPECT_EQ(company().GetLevelStandardCurrentValue(c.standard), c.expected) << c.standard;
        // A standard is met when the value is reached, not only when it is passed. An unknown
        // standard such as 99 reads 0, so it holds for 0 and fails for 1.
        EXPECT_TRUE(company().LevelStandardMet(c.standard, c.expected));
        EXPECT_FALSE(company().LevelStandardMet(c.standard, c.expected + 1));
    }
}

// The score adds up the rows of the objects and of their children. The object of the first step
// gives 10 and the same type as a child of the desk another 10.
TEST_F(CompanyLevelTest, DecorationAddsObjectAndChildRowsAndSkipsMissingOnes) {
    user().UnlockObject(10008, 1);  // a row with a decoration score of 10
    EXPECT_EQ(company().GetDecorationFromContainerObject(), 10);
    auto desk = PBContainerObject::New();
    // The desk goes straight into the company's list, because it needs a level for which the
    // configuration has no row. In children the key is the type and the value the level.
    desk->type = 10001;
    desk->level = 7;  // no row
    desk->children = engine::Dict<int32_t, int32_t>::Empty();
    desk->children.Set(10008, 1);
    desk->children.Set(77777, 2);  // no row
    company().allObjects[10001].Add(desk);
    EXPECT_EQ(company().GetDecorationFromContainerObject(), 20);
}

// Averages over no routes must come out as 0 and not divide by the route count. The rival's value
// is 12 at level 2, a negative one counts as 0, and so does level 0.
TEST_F(CompanyLevelTest, EmptyCompanyHasZeroServiceAndRivalIgnoresNegativeValues) {
    EXPECT_EQ(company().AverageService(), 0);
    EXPECT_EQ(company().AverageFlightCount4AllRoutes(), 0);
    EXPECT_EQ(company().AverageConfigLevel4AllRoutes(), 0);
    EXPECT_EQ(company().AverageCityInvestment4AllRoutes(), 0);
    company().currentLevel = 2;
    EXPECT_EQ(company().AverageServiceOfRival(), 12);
    game().GDHolder()->GetCompanyLevelConfig(2)->rivalService = -5;
    EXPECT_EQ(company().AverageServiceOfRival(), 0);
    company().currentLevel = 0;
    EXPECT_EQ(company().AverageServiceOfRival(), 0);
}

// Walks up to level 2 and shows that a failed check changes nothing: two upgrades out of four
// checks give two saves.
TEST_F(CompanyLevelTest, OneLevelPerCheckAndOnlyWhenEveryStandardIsMet) {
    AddRoute(20001);
    AddRoute(20002);
    // One short of the 1000 that level 2 needs, so the second check fails on income alone.
    company().highestDayIncome = 999;
    ClearRecords();
    EXPECT_TRUE(company().CheckUpgradeLevel());  // level 1: one route
    EXPECT_FALSE(company().CheckUpgradeLevel());  // level 2 needs 1000 income
    EXPECT_EQ(company().Level(), 1);
    company().highestDayIncome = 1000000;
    EXPECT_TRUE(company().CheckUpgradeLevel());
    EXPECT_FALSE(company().CheckUpgradeLevel());  // level 3 needs three routes
    EXPECT_EQ(company().Level(), 2);
    EXPECT_EQ(Saves(), 2);
    // The first level-up plays nothing and opens nothing; the second does both.
    EXPECT_EQ(App::SndMgr()->Played(), std::vector<std::string>{"snd_upgrade"});
    EXPECT_TRUE(game().GUIFrameMgr()->IsActive(GUIFrameID::LevelPreviewFrame));
    EXPECT_TRUE(LevelPreviewFrame::bUpgrading);
}

// With no standards left, repeated checks climb to the highest level, where the call returns false
// and ends the loop. Attribution hears of seven chosen levels, while analytics gets one event per
// level.
TEST_F(CompanyLevelTest, AttributionHearsOfTheChosenLevelsAnalyticsOfAll) {
    ClearStandards();
    while (company().CheckUpgradeLevel()) {}
    EXPECT_EQ(company().Level(), game().GDHolder()->GetMaxCompanyLevel());
    const std::vector<std::string> expected{"airline_2", "airline_3", "airline_4", "airline_5",
                                            "airline_6", "airline_8", "airline_10"};
    EXPECT_EQ(Attributed(), expected);
    EXPECT_EQ(FbEvents(), expected);
    int levelUps = 0;
    for (const auto& e : EventRecorder::Events())
        if (e.name == "level_up") {
            ++levelUps;
            // The first property carries the level reached. Comparing it with the running count
            // shows that no level was skipped, repeated or sent out of order.
            EXPECT_EQ(std::get<int64_t>(e.props.at(0).second), levelUps);
        }
    EXPECT_EQ(levelUps, company().Level());
}

// Level 0 shows the buttons too, so the rule is a test for level 1 and not for a minimum level.
TEST_F(CompanyLevelTest, ButtonsHiddenOnlyAtLevelOne) {
    for (auto [level, shown] : {std::pair{0, true}, {1, false}, {2, true}, {7, true}}) {
        company().currentLevel = level;
        EXPECT_EQ(user().CanShowBtns(), shown) << level;
    }
}
