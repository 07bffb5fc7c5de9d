// The staff detail through taps: level training with its book price and cap,
// the wage raise, firing an idle and an on-duty employee, and stepping.
#include "support/WorldMapTestApp.h"

#include "gui/GUIFrameMgr.h"
#include "model/PBViewEmployee.h"
#include "save/SaveLoadMgr.h"
#include "screens/operations/StaffDetailFrame.h"

namespace {

const std::string kUI = "staffDetailUI(Clone)/";

class StaffDetailTest : public WorldMapTestApp {
protected:
    void Open(std::shared_ptr<PBViewEmployee> e) {
        StaffDetailFrame::Instance->ve = std::move(e);
        Gui().Active(GUIFrameID::StaffDetailFrame);
        Pump(3);
    }
    void CloseNpc() {
        Gui().DeActive(GUIFrameID::NPCDialogFrame);
        Pump(30);
    }
    std::shared_ptr<PBViewEmployee> Pilot() {
        for (const auto& e : Company().allEmployees)
            if (e && e->type == 0) return e;
        return nullptr;
    }
};

TEST_F(StaffDetailTest, TrainingCostsTheLevelsBooksAndStopsAtTheTop) {
    auto e = Pilot();
    ASSERT_NE(e, nullptr);
    // level -> books for the next level
    const struct { int level, books; } cases[] = {{1, 1}, {2, 2}, {5, 8}};
    for (const auto& c : cases) {
        e->level = c.level;
        Company().trainBook1Count = 10;
        Company().trainBook2Count = 10;
        Open(e);
        Tap(kUI + "commonBtnGroup/btn_train");
        ASSERT_TRUE(UITestUtil::CommonDialogOpen()) << c.level;
        const int saves = SaveLoadMgr::SaveUserDataCount();
        UITestUtil::ConfirmCommon();
        Pump(2);
        EXPECT_EQ(e->level, c.level + 1);
        EXPECT_EQ(Company().trainBook1Count, 10 - c.books) << c.level;
        EXPECT_EQ(Company().trainBook2Count, 10);
        EXPECT_GT(SaveLoadMgr::SaveUserDataCount(), saves);
        EXPECT_TRUE(StaffDetailFrame::Instance->bChanged);
        CloseNpc();
    }
    e->level = 6;
    Tap(kUI + "commonBtnGroup/btn_train");
    EXPECT_FALSE(UITestUtil::CommonDialogOpen());
    EXPECT_EQ(Toasted(Text("hint_maxLevel")), 1);
}

TEST_F(StaffDetailTest, TooFewBooksRefusesAndTheRaiseAddsTheStep) {
    auto e = Pilot();
    e->level = 3;
    Company().trainBook1Count = 1;
    Open(e);
    Tap(kUI + "commonBtnGroup/btn_train");
    EXPECT_FALSE(UITestUtil::CommonDialogOpen());
    EXPECT_EQ(e->level, 3);
    const int32_t salary = e->Salary();
    const int32_t step = e->GetAddSalaryAmount();
    Tap(kUI + "commonBtnGroup/btn_salary");
    ASSERT_TRUE(UITestUtil::CommonDialogOpen());
    UITestUtil::ConfirmCommon();
    Pump(2);
    EXPECT_EQ(e->Salary(), salary + step);
    EXPECT_EQ(e->curMood, e->MaxMood());
}

TEST_F(StaffDetailTest, FiringAnIdleEmployeeClosesAndOneOnDutyWaits) {
    ASSERT_TRUE(user->AddNewEmployee(11010));
    auto idle = user->GetEmployeeByPeopleId(11010);
    Gui().Active(GUIFrameID::StaffFrame);
    Pump(3);
    Open(idle);
    Tap(kUI + "commonBtnGroup/btn_fire");
    UITestUtil::ConfirmCommon();
    Pump(3);
    EXPECT_FALSE(user->IsEmployeeAlreadyRecruited(11010));
    EXPECT_FALSE(Gui().IsActive(GUIFrameID::StaffDetailFrame));
    Pump(30);
    // The first route's pilot flies: the fire becomes a change for the next day.
    auto flying = Pilot();
    ASSERT_GT(flying->routeId, 0);
    if (!flying->IsOnDuty()) GTEST_SKIP() << "the first crew is not on duty at this hour";
    Open(flying);
    Tap(kUI + "commonBtnGroup/btn_fire");
    ASSERT_TRUE(UITestUtil::CommonDialogOpen());
    UITestUtil::ConfirmCommon();
    Pump(3);
    EXPECT_TRUE(user->IsEmployeeAlreadyRecruited(flying->characterId));
    ASSERT_NE(Company().GetCrewChange(*flying), nullptr);
    EXPECT_EQ(Company().GetCrewChange(*flying)->newRouteId, -1);
    EXPECT_TRUE(Gui().IsActive(GUIFrameID::StaffDetailFrame));
}

TEST_F(StaffDetailTest, NextAndPreviousWalkTheStoredOrderAndWrap) {
    ASSERT_TRUE(user->AddNewEmployee(11010));
    const auto& all = Company().allEmployees;
    ASSERT_EQ(all.Count(), 3);
    Open(all[0]);
    for (int i = 1; i <= 3; ++i) {
        Tap(kUI + "btn_next");
        EXPECT_EQ(StaffDetailFrame::Instance->ve, all[i % 3]) << i;
    }
    Tap(kUI + "btn_prev");
    EXPECT_EQ(StaffDetailFrame::Instance->ve, all[2]);
    // Someone no longer listed: previous gives the last, next the second.
    StaffDetailFrame::Instance->ve = PBViewEmployee::New();
    Tap(kUI + "btn_prev");
    EXPECT_EQ(StaffDetailFrame::Instance->ve, all[2]);
    StaffDetailFrame::Instance->ve = PBViewEmployee::New();
    Tap(kUI + "btn_next");
    EXPECT_EQ(StaffDetailFrame::Instance->ve, all[1]);
}

}  // namespace
