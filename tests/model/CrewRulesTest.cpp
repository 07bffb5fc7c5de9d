// Crew: recruit prices and draws, moves, the day change's moves and rotation,
// firing, mood, skills and training, on the shipped people and skills.
#include "RulesFixture.h"

#include "design/PeopleConfig.h"
#include "design/SkillConfig.h"
#include "save/SaveLoadMgr.h"

#include <string>
#include <vector>

class CrewRulesTest : public RulesFixture {
protected:
    // Hires the first n entries of the list through the fixture, so n must not exceed its 24
    // entries. The pilots come first, so small counts add pilots only.
    void Employees(int n) {
        // Filler staff that no pilot draw of grade A can return.
        const int32_t ids[] = {11001, 11002, 11003, 11004, 11005, 11006, 11010, 11011, 11012, 11021, 12001, 12002,
                               12003, 12004, 12005, 12006, 12008, 12009, 12010, 12011, 12012, 12013, 12025, 12029};
        for (int i = 0; i < n; ++i) Hire(ids[i]);
    }
};

TEST_F(CrewRulesTest, RecruitPriceByLevelRoutesAndStaff) {
    struct Case {
        int level, routes, staff, price;
    };
    // Staff and routes both matter. At level 3, three routes with three staff recruit for free,
    // while four routes with eight staff pay 400. At level 5 a single route with eight staff also
    // pays 400, so few routes alone do not make it free. With no staff at all the price is 0 even
    // at level 4 with five routes.
    for (const auto& k :
         std::vector<Case>{{5, 1, 8, 400}, {3, 3, 3, 0}, {3, 4, 8, 400}, {6, 1, 2, 200}, {4, 5, 0, 0}}) {
        SCOPED_TRACE(k.level * 100 + k.staff);
        // The cases share one company, so leftover routes and staff would add to the counts of the
        // next case.
        company().allRoutes.Clear();
        company().allEmployees.Clear();
        company().currentLevel = k.level;
        for (int i = 0; i < k.routes; ++i) AddRoute(20001 + i);
        Employees(k.staff);
        EXPECT_EQ(user().GetRecruitPrice(), k.price);
    }
}

TEST_F(CrewRulesTest, FirstRecruitsAreFixedByTheRouteCount) {
    struct Case {
        int routes;
        int32_t type;
        int32_t employed;
        int32_t expected;
    };
    // Type 0 yields ids from 11000 up and type 1 ids from 12000 up. With three routes the answer
    // depends on who is employed: for type 0, a company that has 11002 gets 11002 again, and one
    // without gets 11021.
    const std::vector<Case> cases = {{1, 0, 0, 11010}, {2, 0, 11002, 11002}, {3, 0, 11002, 11002}, {3, 0, 0, 11021},
                                     {1, 1, 0, 12029}, {2, 1, 0, 12009},     {3, 1, 12009, 12009}, {3, 1, 0, 12025}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.routes * 10 + k.type);
        company().allRoutes.Clear();
        company().allEmployees.Clear();
        for (int i = 0; i < k.routes; ++i) AddRoute(20001 + i);
        if (k.employed) Hire(k.employed);
        auto p = user().TryRecruit(k.type, 0, false, false);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->id, k.expected);  // a duplicate is returned; the screens compensate
    }
    // Only routes and staff are cleared between cases, so the daily counter runs on through all
    // eight draws, duplicates included.
    EXPECT_EQ(user().viewUser->recruitTimesToday, static_cast<int32_t>(cases.size()));
    ASSERT_FALSE(AnalyticsUtil::Events().empty());
    EXPECT_EQ(AnalyticsUtil::Events().back().name, "tryRecruit");
}

TEST_F(CrewRulesTest, TheRecruitEventReportsTheWholeCashBeforeThePrice) {
    company().allRoutes.Clear();
    company().allEmployees.Clear();
    AddRoute(20001);  // no price to pay
    company().SetCash(int64_t{5000000000});  // past the 32-bit range
    // Start from an empty event list, so that the last event can only come from the draw below.
    AnalyticsUtil::ClearEvents();
    ASSERT_TRUE(user().TryRecruit(0, 0, false, false));
    ASSERT_FALSE(AnalyticsUtil::Events().empty());
    const auto& e = AnalyticsUtil::Events().back();
    ASSERT_EQ(e.name, "tryRecruit");
    // If the event lacks this property the string stays empty and the comparison below fails,
    // instead of passing unnoticed.
    std::string money;
    for (const auto& [k, v] : e.props)
        if (k == "currentMoney") money = v;
    EXPECT_EQ(money, "5000000000");
}

TEST_F(CrewRulesTest, WithManyStaffAtMostThreeDuplicatesComeInARow) {
    // Five routes lie beyond the cases of one to three routes whose recruit is fixed, so these
    // draws can vary.
    for (int i = 0; i < 5; ++i) AddRoute(20001 + i);
    Employees(18);
    for (int32_t id : {11008, 11013}) Hire(id);  // 2 of the 3 searchable grade-A pilots
    ASSERT_EQ(company().allEmployees.Count(), 20);
    int run = 0, longest = 0, duplicates = 0;
    // TryRecruit only returns a person and the loop never hires one, so 11014 remains the single
    // new pilot for all 200 draws. That many draws also leave room for a full run of three
    // duplicates, which the last check needs.
    for (int i = 0; i < 200; ++i) {
        auto p = user().TryRecruit(0, 2, true, false);
        ASSERT_TRUE(p);
        if (user().IsEmployeeAlreadyRecruited(p->id)) {
            ++duplicates;
            longest = std::max(longest, ++run);
        } else {
            EXPECT_EQ(p->id, 11014);
            run = 0;
        }
    }
    EXPECT_GT(duplicates, 0);
    EXPECT_LE(longest, 3);
    EXPECT_EQ(longest, 3);  // the pity draw comes after the third
}

// With only two staff a draw that hits a hired pilot is repeated, so 50 calls in a row must return
// the one pilot still free. Once that pilot is hired too, repeating could never end, and the last
// argument decides the outcome: true gives null, false gives a duplicate.
TEST_F(CrewRulesTest, FewStaffRedrawUntilSomeoneNewAndNeverLoopWhenAllAreHired) {
    for (int i = 0; i < 5; ++i) AddRoute(20001 + i);
    for (int32_t id : {11008, 11013}) Hire(id);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(user().GetRandomNewEmployee(0, 2, false, false)->id, 11014);
    EXPECT_TRUE(user().CanGetNewEmployee(0, 2));
    Hire(11014);
    EXPECT_FALSE(user().CanGetNewEmployee(0, 2));
    EXPECT_EQ(user().GetRandomNewEmployee(0, 2, true, true), nullptr);
    auto p = user().GetRandomNewEmployee(0, 2, true, false);  // one draw, a duplicate
    ASSERT_TRUE(p);
    EXPECT_TRUE(user().IsEmployeeAlreadyRecruited(p->id));
}

TEST_F(CrewRulesTest, UnpaidRecruitDrawsNothing) {
    for (int i = 0; i < 5; ++i) AddRoute(20001 + i);
    // Five mana is too little, as the paid draw at the end takes 30 (40 down to 10). A refused
    // draw must leave the daily count and the save untouched.
    user().viewUser->mana = 5;
    EXPECT_EQ(user().TryRecruit(1, 2, false, false), nullptr);
    EXPECT_EQ(user().TryRecruit(1, 7, true, false), nullptr);
    EXPECT_EQ(user().viewUser->recruitTimesToday, 0);
    EXPECT_EQ(Saves(), 0);
    user().viewUser->mana = 40;
    EXPECT_TRUE(user().TryRecruit(1, 2, false, false));
    EXPECT_EQ(user().viewUser->mana, 10);
}

TEST_F(CrewRulesTest, DuplicatesAreCompensated) {
    // A duplicate with these arguments is worth 5 energy: 38 + 5 = 43, which is not cut to the
    // usual maximum of 40.
    company().energy = 38;
    user().OnFindDuplicatedEmployee(0, 0);
    EXPECT_EQ(company().energy, 43);  // over the cap
    user().OnFindDuplicatedEmployee(1, 1);
    user().OnFindDuplicatedEmployee(2, 0);
    EXPECT_EQ(company().trainBook2Count, 1);
    EXPECT_EQ(company().trainBook1Count, 3);
}

TEST_F(CrewRulesTest, OffDutyMoveHappensAtOnce) {
    auto a = AddRoute(20001), b = AddRoute(20002);
    a->currentCrewIdx = 1;  // crew 0 is off duty
    auto p = Hire(11002);
    a->AssignPilot(p, 0);
    // Index 1 is the pilot2 slot. A move made at once has to change three things together: the old
    // slot is emptied, the new one filled and the member's routeId updated, with no pending change
    // left behind.
    EXPECT_TRUE(user().AssignPilot2Route(p, b, 1, false));
    EXPECT_EQ(a->pilot, nullptr);
    EXPECT_EQ(b->pilot2, p);
    EXPECT_EQ(p->routeId, 20002);
    EXPECT_FALSE(user().Is2ChangeJob(*p));
}

TEST_F(CrewRulesTest, OnDutyMoveWaitsForTheDayAndTheNewerMoveWinsTheSlot) {
    auto a = AddRoute(20001), b = AddRoute(20002);
    auto p1 = Hire(11002), p2 = Hire(11003), h = Hire(12002);
    a->AssignPilot(p1, 0);  // on duty
    // The call returns true although nobody has moved yet: the move is only queued, so route a
    // keeps its pilot while route b already reports who is due to come.
    EXPECT_TRUE(user().AssignPilot2Route(p1, b, 0, false));
    EXPECT_EQ(a->pilot, p1);
    EXPECT_EQ(user().IsRouteHasPilot2AssignIn(*b, 0), 11002);
    // Neither p2 nor h serves on a route, yet these moves are queued as well, as the lookups below
    // show.
    user().AssignPilot2Route(p2, b, 0, true);
    user().AssignHostress2Route(h, b, 0, true);
    EXPECT_FALSE(user().Is2ChangeJob(*p1));  // the newer move of a pilot into that slot replaced it
    EXPECT_EQ(user().IsRouteHasPilot2AssignIn(*b, 0), 11003);
    // Pilot and hostess moves into the same crew of a route live side by side; only a move of the
    // same kind replaces an earlier one.
    EXPECT_EQ(user().IsRouteHasHostress2AssignIn(*b, 0), 12002);
    user().ApplyCrewChanges();
    EXPECT_EQ(b->pilot, p2);
    EXPECT_EQ(b->hostress, h);
    // The queued move of p1 was dropped, so p1 simply stays on the old route.
    EXPECT_EQ(a->pilot, p1);
    EXPECT_TRUE(company().crewChangeInfo.empty());
    // Removing from the list that has just been emptied reports false.
    EXPECT_TRUE(user().Company().RemoveCrewChangeInfo(1) == false);
}

TEST_F(CrewRulesTest, ADisplacedMemberLeavesTheRoute) {
    auto b = AddRoute(20002);
    auto old = Hire(11002), incoming = Hire(11003);
    b->AssignPilot(old, 0);
    b->currentCrewIdx = 1;
    // The change is put straight into the company's list, by characterId, route type and crew
    // index, so this test covers only how it is applied.
    company().AddCrewChangeInfo(incoming->characterId, b->type, 0);
    user().ApplyCrewChanges();
    EXPECT_EQ(b->pilot, incoming);
    EXPECT_EQ(incoming->routeId, 20002);
    EXPECT_EQ(old->routeId, 0);  // not left pointing at a route with no slot for it
    // The route has one pilot and no one else, so crew is still wanted.
    EXPECT_TRUE(company().IsMoreCrewNeeded());
}

TEST_F(CrewRulesTest, FiringTheOnDutyPilotOfCrewOneTakesEffectAtTheDayChange) {
    auto r = AddRoute(20001);
    auto p = Hire(11002), h = Hire(12002), p0 = Hire(11003);
    r->AssignPilot(p, 1);
    r->AssignHostress(h, 1);
    r->AssignPilot(p0, 0);
    r->currentCrewIdx = 1;
    // False means the pilot is not gone yet. The request is saved all the same, and until the day
    // change the pilot still counts as recruited.
    EXPECT_FALSE(user().FireEmployee(p));
    EXPECT_TRUE(user().IsEmployeeAlreadyRecruited(11002));
    EXPECT_EQ(Saves(), 1);
    // Pending changes go first, so that the rotation judges the slots as those changes leave them.
    user().ApplyCrewChanges();
    user().RotateCrews();
    EXPECT_FALSE(user().IsEmployeeAlreadyRecruited(11002));
    EXPECT_EQ(r->pilot2, nullptr);
    EXPECT_EQ(r->currentCrewIdx, 1);  // not all four slots filled: duty stays, lacking a pilot
    EXPECT_TRUE(user().FireEmployee(p0));  // off duty: at once
    EXPECT_EQ(r->pilot, nullptr);
}

TEST_F(CrewRulesTest, RotationAtTheDayChange) {
    struct Case {
        bool p0, h0, p1, h1;
        int idx;
        int expectedIdx;
        bool crew1MovesDown;
    };
    // Two full crews swap duty in either direction. A full crew 1 facing an empty crew 0 moves
    // down into the first slots, and duty goes to index 0. If crew 0 has a pilot but no hostess,
    // crew 1 neither moves nor hands over. A lone crew 0 keeps its duty.
    const std::vector<Case> cases = {{false, false, true, true, 1, 0, true},
                                     {true, true, true, true, 0, 1, false},
                                     {true, true, true, true, 1, 0, false},
                                     {true, true, false, false, 0, 0, false},
                                     {true, false, true, true, 1, 1, false}};
    int n = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE(n++);
        company().allRoutes.Clear();
        company().allEmployees.Clear();
        auto r = AddRoute(20001);
        // These two are hired in every case, even where they get no slot, so the pointers compared
        // below are always valid.
        auto P1 = Hire(11002), H1 = Hire(12002);
        if (k.p0) r->AssignPilot(Hire(11003), 0);
        if (k.h0) r->AssignHostress(Hire(12003), 0);
        if (k.p1) r->AssignPilot(P1, 1);
        if (k.h1) r->AssignHostress(H1, 1);
        r->currentCrewIdx = k.idx;
        user().RotateCrews();
        EXPECT_EQ(r->currentCrewIdx, k.expectedIdx);
        if (k.crew1MovesDown) {
            EXPECT_EQ(r->pilot, P1);
            EXPECT_EQ(r->hostress, H1);
            // The second slot must be empty, or the same pilot would stand in both crews.
            EXPECT_EQ(r->pilot2, nullptr);
        }
    }
}

TEST_F(CrewRulesTest, MoodLevelsAndTheirEvent) {
    struct Case {
        int32_t mood, delta, expected;
        bool event;
    };
    auto e = Hire(11002);  // stemina 48
    // The mood is held between 0 and the maximum of 48, and the event fires only when a level
    // border is crossed. The rows show borders between 15 and 14 and between 8 and 7; going from 3
    // to 5 stays within one level, and 0 - 1 stays 0, so both are silent.
    for (const auto& k : std::vector<Case>{
             {15, -1, 14, true}, {0, -1, 0, false}, {8, -1, 7, true}, {5, 999, 48, true}, {3, 2, 5, false}}) {
        SCOPED_TRACE(k.mood);
        e->curMood = k.mood;
        int events = 0;
        // The handler refers to this pass's counter and is replaced in the next pass, so e must
        // not change its mood after the loop.
        e->OnMoodLevelChange = {[&] { ++events; }};
        e->ChangeMood(k.delta);
        EXPECT_EQ(e->curMood, k.expected);
        EXPECT_EQ(events, k.event ? 1 : 0);
    }
    auto big = Hire(12003);  // a skill raising the mood capacity by 5
    EXPECT_EQ(big->MaxMood(), 51);
    big->ChangeMood(999);
    EXPECT_EQ(big->curMood, 51);
    big->curMood = 7;
    EXPECT_TRUE(user().IsAnyStaffMoodLow());
}

TEST_F(CrewRulesTest, DutyMoodLossIsSparedByTheSkillChance) {
    auto r = AddRoute(20001);
    auto h = Hire(12004);  // spared 30 % of the time
    r->AssignHostress(h, 0);
    company().currentLevel = 1;
    h->curMood = 10;
    r->DeceaseCrewMood(-1);
    EXPECT_EQ(h->curMood, 10);  // below level 2 nobody tires
    company().currentLevel = 2;
    int losses = 0;
    for (int i = 0; i < 1000; ++i) {
        // Resetting to 10 makes each trial cost either 0 or 1 and keeps the mood away from its
        // floor.
        h->curMood = 10;
        r->DeceaseCrewMood(-1);
        losses += 10 - h->curMood;
    }
    // 1000 trials at a 70 % chance of loss average 700 with a standard deviation of about 14.5, so
    // a margin of 50 rarely fails by chance.
    EXPECT_NEAR(losses, 700, 50);
    // The chance is raised in the shared config row itself, and the hostess hired earlier must
    // follow it without being hired again.
    design().GetSkillConfig(801)->effectParam1 = 100;
    h->curMood = 10;
    for (int i = 0; i < 100; ++i) r->DeceaseCrewMood(-1);
    EXPECT_EQ(h->curMood, 10);
}

TEST_F(CrewRulesTest, TrainingWagesAndRecovery) {
    auto e = Hire(11002);
    const std::vector<int32_t> books = {1, 2, 4, 6, 8};
    for (int32_t lv = 1; lv <= 5; ++lv) {
        e->level = lv;
        EXPECT_EQ(e->TrainBook4NextLevel(), books[static_cast<std::size_t>(lv - 1)]);
    }
    e->level = 5;
    e->LevelUp();
    EXPECT_EQ(e->level, 6);
    EXPECT_EQ(e->trainAddOn, 5);
    e->LevelUp();
    EXPECT_EQ(e->level, 6);
    EXPECT_TRUE(e->IsMaxLevel());
    // 13 is the value before training and 5 the trainAddOn checked above.
    EXPECT_EQ(e->Safety(), 13 + 5);
    EXPECT_EQ(e->GetAddSalaryAmount(), 100);
    e->ChangeSalary(540);
    EXPECT_TRUE(e->IsMaxSalary());
    auto rested = Hire(12029);  // recovers 2 more a day
    rested->curMood = 1;
    e->curMood = 1;
    // Neither of the two has a route, so both count as off duty: 1 + 2 + 2 = 5 with the skill, 1 +
    // 2 = 3 without.
    user().RecoverOffDutyCrewMood();
    EXPECT_EQ(rested->curMood, 5);
    EXPECT_EQ(e->curMood, 3);
    user().RecoverAllCrewFatigue();
    EXPECT_EQ(e->curMood, e->MaxMood());
    EXPECT_EQ(Shown("npcDialog"), 1);
}

TEST_F(CrewRulesTest, CouplesInOneCrewGainTheirBonus) {
    auto r = AddRoute(20003);
    auto p = Hire(11005), h = Hire(12005);
    r->AssignPilot(p, 0);
    // Same route but different crews, which is not enough to be a couple. Taking the charm here
    // keeps the route's skill bonus in both readings, so they differ only by the couple bonus.
    r->AssignHostress(h, 1);
    EXPECT_FALSE(h->IsCoupled());
    const int32_t apart = h->Charm();
    r->AssignHostress(h, 0);
    r->RemoveHostress(h, 1);
    // Set by hand after the removal, so that the couple check finds h on this route whatever the
    // removal did to the field.
    h->routeId = r->type;
    EXPECT_TRUE(h->IsCoupled());
    EXPECT_TRUE(p->IsCoupled());
    EXPECT_EQ(h->Charm(), apart + 5);
    EXPECT_EQ(h->Charm(), 16 + 6 + 5);  // base, the service skill on this route, the couple
}

TEST_F(CrewRulesTest, StaffListOrders) {
    auto a = Hire(11007), b = Hire(11002);  // grade A and C
    a->curMood = 5;
    b->curMood = 20;
    // As in a usual three-way comparison, 1 puts the first argument after the second. So the lower
    // mood and the higher grade come later here, idle staff lead in CompareIdle but trail in
    // CompareStatus, and a blank record goes behind a real one.
    EXPECT_EQ(PBViewEmployee::CompareMoodLevel(*a, *b), 1);
    EXPECT_EQ(PBViewEmployee::CompareQuality(*a, *b), 1);
    EXPECT_EQ(PBViewEmployee::CompareQualityReverse(*a, *b), -1);
    b->routeId = 20001;
    EXPECT_EQ(PBViewEmployee::CompareIdle(*a, *b), -1);
    EXPECT_EQ(PBViewEmployee::CompareStatus(*a, *b), 1);
    PBViewEmployee blank;
    EXPECT_EQ(PBViewEmployee::CompareLevel(blank, *a), 1);
}
