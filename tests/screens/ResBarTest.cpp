#include "screens/MainScreenFixture.h"

#include "design/GameConfig.h"
#include "gui/SideMessageItem.h"
#include "model/DataSysUser.h"
#include "model/PBViewCompany.h"
#include "screens/main/ResInfoItem.h"

#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {
const char* const kBar = "ResbarPanel(Clone)/TopArea/ResBar/";
}  // namespace

class ResBarTest : public MainScreenTest {
protected:
    ResBar& Bar() { return *At(std::string(kBar).substr(0, std::string(kBar).size() - 1))->GetComponent<ResBar>(); }
    bool Shown(const std::string& child) { return At(kBar + child)->activeSelf(); }
};

// The hour's city income pops up on the bar with its kind, replays its slide, and goes after 2 s;
// the airport-advert rent uses the other pop-up and its own text.
TEST_F(ResBarTest, ResBarShowsTheHoursIncomeForTwoSeconds) {
    OpenAirport();
    User().totalInvestIncomePerHour = 120;
    User().OnHourChange();
    ASSERT_TRUE(Shown("getIncomeGroup2"));
    EXPECT_EQ(Label(kBar + std::string("getIncomeGroup2/lb_incomeCount")), "+120");
    EXPECT_EQ(Label(kBar + std::string("getIncomeGroup2/lb_incomeType")),
              StringResMgr::Current().GetMutiText("investIncome"));
    ASSERT_NE(Bar().tp_getIncome2, nullptr);
    EXPECT_TRUE(Bar().tp_getIncome2->enabled());
    Bar().ShowIncome(35, GameConfig::CoinWay::cw_airportAdv);
    EXPECT_EQ(Label(kBar + std::string("getIncomeGroup/lb_incomeCount")), "+35");
    EXPECT_EQ(Label(kBar + std::string("getIncomeGroup/lb_incomeType")),
              StringResMgr::Current().GetMutiText("advRent"));
    Wait(1.0f);
    EXPECT_TRUE(Shown("getIncomeGroup2"));
    Wait(1.2f);
    EXPECT_FALSE(Shown("getIncomeGroup2"));
    EXPECT_FALSE(Shown("getIncomeGroup"));
}

// The hour's income pops up on every bar in play, one made after the airport's too, and not on a
// bar switched off or one already gone.
TEST_F(ResBarTest, ResBarIncomeReachesEveryBarInPlay) {
    OpenAirport();
    auto make = [] { return engine::TemplateLibrary::Instantiate("UI/ResBar", UITestUtil::UIRootObject()); };
    engine::GameObject* later = make();
    engine::GameObject* off = make();
    engine::GameObject* gone = make();
    ASSERT_TRUE(later && off && gone);
    off->SetActive(false);
    engine::Object::Destroy(gone);
    Wait(0.1f);
    User().totalInvestIncomePerHour = 120;
    User().OnHourChange();
    EXPECT_TRUE(Shown("getIncomeGroup2"));
    EXPECT_TRUE(later->Find("getIncomeGroup2")->activeSelf());
    EXPECT_EQ(later->Find("getIncomeGroup2/lb_incomeCount")->GetComponent<engine::UILabel>()->text(), "+120");
    EXPECT_FALSE(off->Find("getIncomeGroup2")->activeSelf());
}

// The background spans the bar's frame and the scrolling strip hangs from its lower edge.
TEST_F(ResBarTest, ResBarBackgroundSpansTheScreen) {
    OpenAirport();
    ASSERT_NE(Bar().sp_bg, nullptr);
    ASSERT_NE(Bar().sp_scrollScreenBg, nullptr);
    EXPECT_EQ(Bar().sp_bg->width(), 720);
    EXPECT_EQ(Bar().sp_scrollScreenBg->width(), 720);
    EXPECT_FLOAT_EQ(At(kBar + std::string("bar_bg/bg/scrollScreen"))->transform()->localPosition().y,
                    -Bar().sp_bg->height() / 2.0f);
}

// The cash line shows totals beyond the int range whole, follows the cash, and keeps the diamonds
// it started with.
TEST_F(ResBarTest, ResInfoItemFollowsTheCashInItalics) {
    Company().cash = 3'000'000'000LL;
    Player().mana = 40;
    auto* line = engine::GameObject::Create("resInfo", UITestUtil::UIRootObject());
    for (const char* n : {"cashLabel", "repLabel"})
        engine::GameObject::Create(n, line)->AddComponent<engine::UILabel>();
    auto* item = line->AddComponent<ResInfoItem>();
    Pump();
    EXPECT_EQ(item->cashLabel->text(), "[i]3000000000[-]");
    EXPECT_EQ(item->repLabel->text(), "[i]40[-]");
    Company().cash = 3'000'000'500LL;
    Player().mana = 90;
    Pump();
    EXPECT_EQ(item->cashLabel->text(), "[i]3000000500[-]");
    EXPECT_EQ(item->repLabel->text(), "[i]40[-]");
}

class SideMessageTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        Gui().RegisterFrame(GUIFrameID::CityDetailFrame);
        Gui().Active(GUIFrameID::CityDetailFrame);
        SideMessageItem::visibleMsgCount = 0;
    }
    void TearDown() override {
        UIUtil::CloseAllSideMsg();
        MainScreenTest::TearDown();
    }
    static engine::Vector3 Pos(size_t i) { return UIUtil::sideMsgList.get()[i]->transform()->localPosition(); }
};

// On a 720 x 1280 screen the notices rest 90 units in from the left edge and come from 200 further
// out; a fourth notice raises the three visible ones by 50 each and slides in at the bottom row.
// After 30 s they slide out again.
TEST_F(SideMessageTest, SideMessageItemSlidesInAndRaisesTheOthers) {
    for (int i = 0; i < 3; ++i) {
        UIUtil::ShowSideMsg("line " + std::to_string(i), 0);
        Pump();
    }
    ASSERT_EQ(UIUtil::sideMsgList.get().size(), 3u);
    SideMessageItem& first = *UIUtil::sideMsgList.get()[0];
    EXPECT_EQ(first.startX, -460);
    EXPECT_EQ(first.visibleX, -270);
    const float before[] = {Pos(0).y, Pos(1).y, Pos(2).y};
    UIUtil::ShowSideMsg("line 3", 1);
    Pump();
    ASSERT_EQ(UIUtil::sideMsgList.get().size(), 4u);
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Pos(i).y, before[i] + 50.0f) << i;
    EXPECT_FLOAT_EQ(Pos(3).y, -100.0f);
    EXPECT_EQ(SideMessageItem::visibleMsgCount, 4);
    Wait(1.0f);
    EXPECT_FLOAT_EQ(Pos(3).x, -270.0f) << "slid in";
    Wait(30.0f);
    EXPECT_EQ(SideMessageItem::visibleMsgCount, 0);
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Pos(i).x, -460.0f) << "slid out " << i;
}
