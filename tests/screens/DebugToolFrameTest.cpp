// The debug tool on its template: its buttons change the company directly, and
// exhausted choices answer with their fixed toasts.
#include "screens/ActivityFixture.h"

#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "design/RouteConfig.h"
#include "gui/GUIFrameFact.h"
#include "model/DataSysUser.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewEmployee.h"
#include "screens/activity/DebugToolFrame.h"

#include "engine/ui/UIInput.h"

namespace {
// Plays the debug tool through its own buttons and checks the model behind them, so a tap is
// judged by what changes in the company record and by the last toast. The fixture builds the frame
// and opens it, and each test then taps by template path. Expected values are mostly differences
// from a reading taken before the tap, so they hold whatever the starting record contains. Where a
// limit matters, the test writes the record directly to reach it and then taps again.
constexpr int kDebug = GUIFrameID::DebugTool;

class DebugToolFrameTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        auto t = GUIFrameFact::BuildFrame<DebugToolFrame>(kDebug);
        Pump(2);
        ASSERT_TRUE(DebugToolFrame::Instance);
        Open(kDebug);
    }
};
}  // namespace

TEST_F(DebugToolFrameTest, DebugToolFrameCurrencyLevelAndEntitlements) {
    const int64_t cash = Cash();
    const int32_t mana = record().mana;
    Tap(kDebug, "content/btn_money");
    Tap(kDebug, "content/btn_diamond");
    EXPECT_EQ(Cash() - cash, 100000);
    EXPECT_EQ(record().mana - mana, 10000);

    const int32_t level = record().myCompany->currentLevel;
    Tap(kDebug, "content/btn_upgrade");
    EXPECT_EQ(record().myCompany->currentLevel, level + 1);
    // Jumps straight to the cap, so the next tap must be refused: the toast shows and the level
    // stays at the maximum.
    record().myCompany->currentLevel = GameDesignHolder::Current().GetMaxCompanyLevel();
    Tap(kDebug, "content/btn_upgrade");
    EXPECT_EQ(LastShownText("toast"), "已达最高等级");
    EXPECT_EQ(record().myCompany->currentLevel, GameDesignHolder::Current().GetMaxCompanyLevel());

    // No adverts twice: back to the first value, with the two toasts.
    const bool skip = record().bSkipAdv;
    Tap(kDebug, "content/btn_noAd");
    // The expected toast depends on the starting flag. From false, the first tap says activated
    // and the second says closed; from true, the order is reversed.
    EXPECT_EQ(LastShownText("toast"), skip ? "已关闭免广告" : "已激活免广告");
    Tap(kDebug, "content/btn_noAd");
    EXPECT_EQ(LastShownText("toast"), skip ? "已激活免广告" : "已关闭免广告");
    EXPECT_EQ(record().bSkipAdv, skip);

    // Fixes both entitlements so the status line checked below has one possible text: the VIP tap
    // takes level 0 to 1, and clearing removes the purchase record set here.
    record().VipLevel = 0;
    record().bSkipAdv = true;
    Tap(kDebug, "content/btn_vip");
    EXPECT_EQ(record().VipLevel, 1);
    record().purchaseItemBought.Set("7001", 1);
    Tap(kDebug, "content/btn_clearIAP");
    EXPECT_EQ(record().purchaseItemBought.Count(), 0);
    EXPECT_EQ(LabelText(kDebug, "content/lb_status"), "免广告：有 / VIP：有 / 购买记录：无");

    // The input is named for cloud save days, but submitting it writes the login day count.
    auto* days = Find(kDebug, "content/autoCloudSaveDays")->GetComponent<engine::UIInput>();
    days->SetValue("12");
    days->Submit();
    EXPECT_EQ(record().loginDayz, 12);
}

// The pilot button takes a pilot of the best quality still unhired: 2, else 1, else 0.
TEST_F(DebugToolFrameTest, DebugToolFramePilotButtonFallsBackToTheNextQuality) {
    auto pilots = GameDesignHolder::Current().GetAllPilot();
    // Skips pilots already recruited, since the preceding tap has hired one of this quality.
    auto hireAllOf = [&](int32_t quality) {
        for (const auto& p : pilots)
            if (p && p->bCanSearch && p->quality == quality && !user().IsEmployeeAlreadyRecruited(p->id))
                user().AddNewEmployee(p->id);
    };
    // Returns the quality of the pilot just hired, -1 if the staff did not grow by exactly one, or
    // -2 if the newcomer has no config. It reads the last list entry, so it relies on new staff
    // being appended.
    auto tapPilot = [&] {
        const size_t before = record().myCompany->allEmployees.size();
        Tap(kDebug, "crewGroup/btn_pilot");
        Gui().DeActive(GUIFrameID::NPCDialogFrame);
        Pump(2);
        const auto& all = record().myCompany->allEmployees;
        if (all.size() != before + 1) return -1;
        auto cfg = GameDesignHolder::Current().GetPeopleConfig(all[all.size() - 1]->characterId);
        return cfg ? cfg->quality : -2;
    };
    Tap(kDebug, "content/btn_crew");
    EXPECT_EQ(tapPilot(), 2);
    // With the rest of quality 2 hired, the next tap has to fall to quality 1.
    hireAllOf(2);
    EXPECT_EQ(tapPilot(), 1);
    hireAllOf(1);
    EXPECT_EQ(tapPilot(), 0);
    hireAllOf(0);
    // Nobody is left, so the staff count stands still and the helper gives -1.
    EXPECT_EQ(tapPilot(), -1);
    EXPECT_EQ(LastShownText("toast"), "没有新员工了");
}

TEST_F(DebugToolFrameTest, DebugToolFrameRoutesAndCitySpotLevels) {
    const int routes = record().myCompany->allRoutes.Count();
    Tap(kDebug, "content/btn_routes");
    ASSERT_TRUE(Find(kDebug, "routesGroup")->activeSelf());
    Tap(kDebug, "routesGroup/btn_addRoute");
    Settle();
    Pump(2);
    ASSERT_EQ(record().myCompany->allRoutes.Count(), routes + 1);
    Tap(kDebug, "routesGroup/btn_hide");
    EXPECT_FALSE(Find(kDebug, "routesGroup")->activeSelf());

    // The city entry of the first route raises its spot level up to the last threshold.
    auto route = record().myCompany->allRoutes[0];
    auto cfg = route->Cfg();
    // The last threshold is read further down, which needs a non-empty list.
    ASSERT_TRUE(cfg && !cfg->threshold.empty());
    engine::GameObject* grid = Find(kDebug, "content/cityScroll/cityGrid");
    ASSERT_GE(grid->childCount(), 1);
    const int32_t before = route->GetCitySpotLevel();
    engine::GameObject* entry = grid->GetChild(0);
    // The tap returns the object it hit; equality shows the entry itself took it.
    EXPECT_EQ(engine::UICamera::TapObject(entry), entry);
    Pump(2);
    EXPECT_EQ(route->GetCitySpotLevel(), before + 1);
    // Exploration at the last threshold puts the spot at its top level, so one more click on the
    // city only answers with the toast.
    route->exploration = cfg->threshold.back();
    Send("ClickCityItemMsg", route->type);
    EXPECT_EQ(LastShownText("toast"), "已达最高等级");
}
