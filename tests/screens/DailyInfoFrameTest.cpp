// The daily finance screen on its template: the rows of the kept days, paging
// through them, the current day's estimates, the comment rules and the line tips.
#include "screens/ActivityFixture.h"

#include "app/Clock.h"
#include "gui/GUIFrameID.h"
#include "model/DailyInfo.h"
#include "screens/activity/DailyInfoFrame.h"
#include "screens/activity/DailyInfoWrapper.h"

#include "engine/core/Transform.h"

namespace {
constexpr int kDaily = GUIFrameID::DailyInfoFrame;

class DailyInfoFrameTest : public ActivityFixture {
protected:
    std::shared_ptr<DailyInfo> Day(int32_t y, int32_t m, int32_t d) {
        auto info = std::make_shared<DailyInfo>();
        info->year = y, info->month = m, info->day = d;
        return info;
    }
    // Today first, then two booked days.
    void KeepThreeDays() {
        Clock& c = clock();
        auto today = Day(c.WorldYear(), c.WorldMonth(), c.WorldDay());
        today->income_ticket = 900;
        auto yesterday = Day(c.WorldYear() - 1, 12, 30);
        yesterday->income_ticket = 7000, yesterday->income_shop = 300, yesterday->cost_newRoute = 800;
        yesterday->cost_routeUpgrade = 700, yesterday->cost_wage = 400, yesterday->cost_others = 100;
        auto older = Day(c.WorldYear() - 1, 12, 29);
        older->cost_invest = 2000;
        auto& days = record().dailyInfos;
        days = decltype(record().dailyInfos)::Empty();
        for (auto d : {today, yesterday, older}) days.Add(d);
    }
    bool Shown(const std::string& path) {
        engine::GameObject* go = Find(kDaily, path);
        return go && go->activeSelf();
    }
    std::string Comment() { return View(kDaily)->GetComponent<DailyInfoWrapper>()->commentKey; }
};
}  // namespace

TEST_F(DailyInfoFrameTest, DailyInfoFrameRowsPagesAndTheCurrentDaysEstimates) {
    KeepThreeDays();
    Open(kDaily);
    const PBViewCompany& company = *record().myCompany;
    const std::string estimate = Text("estimate1");
    EXPECT_EQ(LabelText(kDaily, "content/incomeGroup/row_ticket/lb_income_ticket"), "900");
    EXPECT_EQ(LabelText(kDaily, "content/costGroup/row_wage/lb_cost_wage"),
              std::to_string(company.EstimatedSalay()) + estimate);
    EXPECT_EQ(LabelText(kDaily, "content/costGroup/row_fuel/lb_cost_fuel"),
              std::to_string(company.EstimatedFuelCost()) + estimate);
    EXPECT_EQ(LabelText(kDaily, "content/profitGroup/lb_profit"),
              std::to_string(900 - company.EstimatedSalay() - company.EstimatedFuelCost()) + estimate);
    EXPECT_EQ(Comment(), "dailyInfo_0");
    EXPECT_FALSE(Shown("content/next")) << "the newest day has nothing newer";
    EXPECT_TRUE(Shown("content/prev"));

    Tap(kDaily, "content/prev");
    EXPECT_EQ(DailyInfoFrame::Instance->currentPageIdx, 1);
    struct Row {
        const char* path;
        const char* text;
    };
    for (const Row& r :
         {Row{"content/incomeGroup/row_ticket/lb_income_ticket", "7000"},
          Row{"content/incomeGroup/row_shop/lb_income_shop", "300"},
          Row{"content/costGroup/row_route/lb_cost_route", "1500"},  // new routes and upgrades
          Row{"content/costGroup/row_wage/lb_cost_wage", "400"},  // booked, not estimated
          Row{"content/costGroup/row_food/lb_cost_food", "100"}, Row{"content/profitGroup/lb_profit", "5300"}})
        EXPECT_EQ(LabelText(kDaily, r.path), r.text) << r.path;
    EXPECT_EQ(Comment(), "dailyInfo_2");
    EXPECT_TRUE(Shown("content/next"));

    Tap(kDaily, "content/prev");
    EXPECT_FALSE(Shown("content/prev")) << "the oldest day has nothing older";
    EXPECT_EQ(Comment(), "dailyInfo_3");
    Send("PrevDailyInfoMsg");
    EXPECT_EQ(DailyInfoFrame::Instance->currentPageIdx, 2) << "paging stays inside the kept days";

    // A new opening starts on the newest day again.
    Tap(kDaily, "content/btn_close");
    EXPECT_FALSE(Gui().IsActive(kDaily));
    Open(kDaily);
    EXPECT_EQ(DailyInfoFrame::Instance->currentPageIdx, 0);

    // With one record there is nowhere to page.
    Close(kDaily);
    record().dailyInfos.RemoveAt(2);
    record().dailyInfos.RemoveAt(1);
    Open(kDaily);
    EXPECT_FALSE(Shown("content/prev"));
    EXPECT_FALSE(Shown("content/next"));
}

TEST_F(DailyInfoFrameTest, DailyInfoFrameCommentRules) {
    struct Case {
        int32_t upgrade, newRoute, construction, invest, ticket;
        const char* key;
    };
    const Case cases[] = {
        {1001, 1001, 0, 0, 9000, "dailyInfo_6"}, {0, 1001, 1001, 0, 9000, "dailyInfo_5"},
        {0, 0, 1001, 1001, 9000, "dailyInfo_4"}, {0, 0, 0, 1001, 9000, "dailyInfo_3"},
        {1000, 0, 0, 0, 1000, "dailyInfo_7"},    {0, 0, 0, 0, 5000, "dailyInfo_1"},
        {0, 0, 0, 0, 5001, "dailyInfo_2"},       {0, 0, 0, 0, 1, "dailyInfo_1"},
    };
    for (const Case& c : cases) {
        DailyInfo d;
        d.cost_routeUpgrade = c.upgrade, d.cost_newRoute = c.newRoute, d.cost_construction = c.construction;
        d.cost_invest = c.invest, d.income_ticket = c.ticket;
        EXPECT_EQ(DailyInfoWrapper::CommentKey(d), c.key) << c.upgrade << " " << c.newRoute << " " << c.ticket;
    }
}

TEST_F(DailyInfoFrameTest, DailyInfoFrameLineTipsToggle) {
    KeepThreeDays();
    Open(kDaily);
    Tap(kDaily, "content/costGroup/row_wage");
    ASSERT_TRUE(Shown("tipGroup"));
    EXPECT_EQ(LabelText(kDaily, "tipGroup/lb_tip"), Text("tipDailyInfo_11"));
    const engine::Vector3 at = Find(kDaily, "tipGroup")->transform()->localPosition();
    const engine::Vector3 row = Find(kDaily, "content/costGroup/row_wage")->transform()->localPosition();
    const engine::Vector3 group = Find(kDaily, "content/costGroup")->transform()->localPosition();
    EXPECT_EQ(at.x, row.x + group.x);
    EXPECT_EQ(at.y, row.y + group.y + 30.0f);
    Tap(kDaily, "content/costGroup/row_wage");
    EXPECT_FALSE(Shown("tipGroup")) << "the same line again hides it";

    Tap(kDaily, "content/incomeGroup/row_shop");
    ASSERT_TRUE(Shown("tipGroup"));
    Send("ClickItemMsg", 2);
    EXPECT_FALSE(Shown("tipGroup")) << "another line while a tip shows hides it";
    // The investment income has no tip: its row only hides one.
    Tap(kDaily, "content/incomeGroup/row_invest");
    EXPECT_FALSE(Shown("tipGroup"));
    Send("ClickItemMsg", 99);
    EXPECT_FALSE(Shown("tipGroup"));
}
