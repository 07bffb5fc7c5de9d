#include "screens/MainScreenFixture.h"

#include "design/GameDesignHolder.h"
#include "model/DataSysUser.h"
#include "model/PBViewCompany.h"
#include "screens/main/DiscountFrame.h"
#include "screens/main/DiscountWrapper.h"
#include "model/PBIAPOrder.h"
#include "online/DiscountIAPInfo.h"

#include "engine/core/TimeSpan.h"

class DiscountTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        // The elites come from the shipped design.
        App::Game()->GDHolder()->InitGameConfigWithLocalData();
        auto b = GUIFrameFact::BuildFrame<DiscountFrame>(GUIFrameID::discountFrame);
        Pump(2);
        Gui().Active(GUIFrameID::discountFrame);
        Pump(2);
    }
    DiscountFrame& Frame() { return *DiscountFrame::Instance; }
    void Send(const char* msg) {
        Gui().GUIMsgMgr()->SendMsg(msg);
        Pump();
    }
    size_t Staff() { return Company().allEmployees.size(); }
};

TEST_F(DiscountTest, DiscountFrameHiresTheRecruitOnceAndCloses) {
    auto person = User().TryRecruit(0, 2, true, true);
    ASSERT_TRUE(person);
    Frame().recruitResultPeopleId = person->id;
    const size_t before = Staff();
    Send("HireStaffMsg");
    Send("HireStaffMsg");  // the second tap of a double tap
    EXPECT_EQ(Staff(), before + 1);
    EXPECT_FALSE(IsOpen(GUIFrameID::discountFrame));
    EXPECT_EQ(UITestUtil::Toasts().size(), 1u);
}

// An elite already on the payroll: the failure shows and the offer stays.
TEST_F(DiscountTest, DiscountFrameHiringSomeoneAlreadyEmployedKeepsTheOffer) {
    auto person = User().TryRecruit(0, 2, true, true);
    ASSERT_TRUE(person);
    ASSERT_TRUE(User().AddNewEmployee(person->id));
    Player().discountChanceUsed = true;  // the recruit advert used it
    Frame().recruitResultPeopleId = person->id;
    const size_t before = Staff();
    Send("HireStaffMsg");
    EXPECT_EQ(Staff(), before);
    EXPECT_FALSE(Player().discountChanceUsed);
    EXPECT_TRUE(IsOpen(GUIFrameID::discountFrame));
    ASSERT_EQ(UITestUtil::Toasts().size(), 1u);
    EXPECT_EQ(UITestUtil::Toasts()[0], StringResMgr::Current().GetMutiText("employAlreadyHired"));
}

namespace {
struct OfferCase {
    const char* what;
    int32_t level, loginDay;
    bool bought, skipAdv, vip;
    int32_t elites;
    int32_t offer;  // 0: none
};
}  // namespace

class DiscountOfferTest : public DiscountTest {
protected:
    void SetUp() override {
        DiscountTest::SetUp();
        Gui().DeActive(GUIFrameID::discountFrame);
        Wait(1.0f);  // the window's close effect
    }
    void Situation(const OfferCase& c) {
        Company().currentLevel = c.level;
        Player().loginDayz = c.loginDay;
        Player().bSkipAdv = c.skipAdv;
        Player().VipLevel = c.vip ? 1 : 0;
        if (c.bought) Player().purchaseItemBought.Set(engine::Text("skipadva_001"), 1);
        int32_t hired = 0;
        for (int32_t id = 11001; id < 13000 && hired < c.elites; ++id)
            if (auto p = GameDesignHolder::Current().GetPeopleConfig(id);
                p && p->quality == 2 && User().AddNewEmployee(id))
                ++hired;
        ASSERT_EQ(hired, c.elites);
    }
    int32_t Offer() {
        Frame().CheckAvailable();
        return Frame().CurrentInfo() ? Frame().CurrentInfo()->id : 0;
    }
    void Open() {
        Gui().Active(GUIFrameID::discountFrame);
        Pump(3);
    }
    static constexpr const char* kDlg = "discountDlg(Clone)/content/";
    std::string Shown(const std::string& child) { return Label(kDlg + child); }
    bool Visible(const std::string& child) { return At(kDlg + child)->activeInHierarchy(); }
    void LetClockRun(int64_t seconds) {
        TheClock().ServerDt(TheClock().ServerDt().AddSeconds(static_cast<double>(seconds)));
    }
};

TEST_F(DiscountOfferTest, DiscountFrameChoosesTheOfferOfTheLoginDay) {
    const OfferCase cases[] = {
        {"day 2, nothing bought: the advert recruit", 3, 2, false, false, false, 0, 1001},
        {"day 2 after a purchase", 3, 2, true, false, false, 0, 0},
        {"day 2 with nine elites", 3, 2, false, false, false, 9, 0},
        {"day 2 with eight elites", 3, 2, false, false, false, 8, 1001},
        {"below level 3", 2, 2, false, false, false, 0, 0},
        {"day 3: advert skipping at a discount", 3, 3, true, false, false, 0, 1002},
        {"day 3 already owning advert skipping", 3, 3, true, true, false, 0, 0},
        {"day 4 with advert skipping: VIP at a discount", 3, 4, true, true, false, 0, 1003},
        {"day 4 without advert skipping, bought before", 3, 4, true, false, false, 0, 1004},
        {"day 4 with advert skipping and VIP", 3, 4, true, true, true, 0, 0},
        {"day 5", 3, 5, false, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Company().allEmployees.SetNull();
        Company().allEmployees.Ensure();
        Player().purchaseItemBought = {};
        Player().discountChanceId = 0;
        Situation(c);
        EXPECT_EQ(Offer(), c.offer);
        if (c.offer) {
            EXPECT_EQ(Player().discountChanceId, c.offer);
            EXPECT_FALSE(Player().discountChanceUsed);
        }
    }
}

// The advert offer's hour runs on the game clock from its first appearance: a later check keeps
// that time, the countdown counts down and stops at zero, and the offer stays after the hour.
TEST_F(DiscountOfferTest, DiscountFrameAdvertOfferLastsOneHourOfTheGameClock) {
    Situation({"", 3, 2, false, false, false, 0, 1001});
    ASSERT_EQ(Offer(), 1001);
    const int64_t appeared = Player().discountChanceAppearTick;
    LetClockRun(59 * 60);
    ASSERT_EQ(Offer(), 1001);
    EXPECT_EQ(Player().discountChanceAppearTick, appeared);
    Open();
    EXPECT_TRUE(Visible("adGroup"));
    EXPECT_FALSE(Visible("discountGroup"));
    EXPECT_TRUE(Visible("timeLeftGroup"));
    EXPECT_EQ(Shown("lb_msg"), StringResMgr::Current().GetMutiText("discountUI2"));
    EXPECT_EQ(Shown("adGroup/lb_ad_name"), StringResMgr::Current().GetMutiText("resume_2"));
    const std::string s = StringResMgr::Current().GetMutiText("mf_second");
    const std::string m = StringResMgr::Current().GetMutiText("mf_minute");
    EXPECT_EQ(Shown("timeLeftGroup/lb_timeLeft"), "1" + m);
    LetClockRun(60);
    EXPECT_EQ(Offer(), 1001) << "the hour is over, the offer is not";
    EXPECT_EQ(Player().discountChanceAppearTick, appeared);
    Pump();
    EXPECT_EQ(Shown("timeLeftGroup/lb_timeLeft"), "0" + s);
    LetClockRun(3 * 60 * 60);
    EXPECT_EQ(Offer(), 1001);
    Pump();
    EXPECT_EQ(Shown("timeLeftGroup/lb_timeLeft"), "0" + s);
    // The table of texts: minutes while any, then seconds, never below zero.
    const std::pair<int64_t, std::string> texts[] = {
        {engine::TimeSpan::TicksPerHour - 1, "59" + m},
        {engine::TimeSpan::TicksPerMinute, "1" + m},
        {engine::TimeSpan::TicksPerMinute - 1, "59" + s},
        {-engine::TimeSpan::TicksPerMinute * 5, "0" + s},
    };
    for (const auto& [ticks, text] : texts) EXPECT_EQ(DiscountWrapper::TimeLeftText(ticks), text) << ticks;
}

// A purchase offer presents both prices, is used by being shown once, and its button buys the
// discounted product and closes the window.
TEST_F(DiscountOfferTest, DiscountFramePurchaseOfferIsShownOnceAndBuysTheDiscountedProduct) {
    Situation({"", 3, 3, true, false, false, 0, 1002});
    ASSERT_EQ(Offer(), 1002);
    Open();
    EXPECT_TRUE(Player().discountChanceUsed);
    EXPECT_TRUE(User().discountInfoShownOnce);
    EXPECT_FALSE(Visible("adGroup"));
    EXPECT_TRUE(Visible("discountGroup"));
    IAPMgr& store = *App::Game()->PurchaseMgr();
    EXPECT_EQ(Shown("discountGroup/lb_discount_price"), store.GetPurchaseItemByItemId(7017)->priceString);
    EXPECT_EQ(Shown("discountGroup/lb_original_price"), store.GetPurchaseItemByItemId(7007)->priceString);
    EXPECT_EQ(Shown("lb_msg"), StringResMgr::Current().GetMutiText("discountUI1"));
    DoubleTap(std::string(kDlg) + "btn_get");
    ASSERT_TRUE(store.currentProduct2Buy);
    EXPECT_EQ(store.currentProduct2Buy->id, 7017);
    EXPECT_EQ(Player().iapOrders.size(), 1u);
    Pump(30);
    EXPECT_FALSE(IsOpen(GUIFrameID::discountFrame));
    EXPECT_EQ(Offer(), 0);  // the same day offers it no more
}

// Without a current offer the get button does nothing; the close button closes.
TEST_F(DiscountOfferTest, DiscountFrameWithoutAnOfferTakesNothing) {
    Situation({"", 3, 5, false, false, false, 0, 0});
    ASSERT_EQ(Offer(), 0);
    Open();
    TapAt(std::string(kDlg) + "btn_get");
    EXPECT_FALSE(App::Game()->PurchaseMgr()->currentProduct2Buy);
    EXPECT_TRUE(IsOpen(GUIFrameID::discountFrame));
    TapAt(std::string(kDlg) + "btn_close");
    Pump(30);
    EXPECT_FALSE(IsOpen(GUIFrameID::discountFrame));
}

// The advert recruit as a player sees it: the search runs its three seconds, the card shows the
// elite, and its hire button hires once and closes; giving up asks first and hires nobody.
// Giving up first: the hire's NPC line stays on screen afterwards.
TEST_F(DiscountOfferTest, DiscountFrameAdvertRecruitShowsTheCardAndHiresOrGivesUp) {
    for (bool hire : {false, true}) {
        SCOPED_TRACE(hire ? "hire" : "give up");
        Player().discountChanceId = 0;
        Situation({"", 3, 2, false, false, false, 0, 1001});
        ASSERT_EQ(Offer(), 1001);
        Open();
        const size_t before = Staff();
        DiscountFrame::OnAdv2RecruitDone();
        Pump();
        EXPECT_TRUE(Player().discountChanceUsed);
        ASSERT_NE(Frame().RecruitResultPeopleId(), 0);
        const std::string group = "discountDlg(Clone)/recruitResultGroup/";
        EXPECT_TRUE(At(group + "inProgress")->activeSelf());
        EXPECT_FALSE(At(group + "card")->activeSelf());
        Wait(3.2f);
        EXPECT_FALSE(At(group + "inProgress")->activeSelf());
        ASSERT_TRUE(At(group + "card")->activeSelf());
        if (hire) {
            DoubleTap(group + "card/commonBtnGroup/btn_hire");
            EXPECT_EQ(Staff(), before + 1);
        } else {
            // A young company's card has no give-up button; the message is what it would send.
            Send("CloseRecruitMsg");
            Wait(0.5f);
            ASSERT_EQ(UITestUtil::OpenDialogs(), std::vector<std::string>{"commonDlg"});
            UITestUtil::Confirm("commonDlg");
            Pump();
            EXPECT_EQ(Staff(), before);
            EXPECT_EQ(Frame().RecruitResultPeopleId(), 0);
        }
        Wait(1.0f);
        EXPECT_FALSE(IsOpen(GUIFrameID::discountFrame));
        EXPECT_EQ(Offer(), 0) << "the chance is used";
    }
}

// The main screen opens the advert offer once per login; closed, the offer lives on as a button
// that counts the hour down to zero and opens the window again, also after the hour.
TEST_F(DiscountOfferTest, MainUIFrameOpensTheOfferOnceAndKeepsItAsACountingButton) {
    Situation({"", 3, 2, false, false, false, 0, 1001});
    User().discountInfoShownOnce = false;  // the set-up's own opening of the window
    OpenAirport();
    Gui().DeActive(GUIFrameID::SignInRewardFrame);  // the day's sign-in, which opened over the screen
    Wait(1.0f);
    MainUIFrame::Instance->Check2ShowDiscountIAP();
    Pump(3);
    ASSERT_TRUE(IsOpen(GUIFrameID::discountFrame));
    EXPECT_TRUE(User().discountInfoShownOnce);
    Send("CloseDiscountlMsg");
    Wait(1.0f);  // the close effect and the button's later check
    ASSERT_FALSE(IsOpen(GUIFrameID::discountFrame));
    const std::string button = "mainUI(Clone)/leftBtnGroup/discountBtn";
    ASSERT_TRUE(At(button)->activeSelf());
    const std::string m = StringResMgr::Current().GetMutiText("mf_minute");
    EXPECT_EQ(Label(button + "/lb_discountTimeLeft"), "60" + m);
    LetClockRun(61);
    Pump();
    EXPECT_EQ(Label(button + "/lb_discountTimeLeft"), "58" + m);
    MainUIFrame::Instance->Check2ShowDiscountIAP();  // a later opening of the main screen
    Pump(3);
    EXPECT_FALSE(IsOpen(GUIFrameID::discountFrame));
    engine::GameObject* hit = TapAt(button);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name(), "discountBtn");
    Pump(3);
    ASSERT_TRUE(IsOpen(GUIFrameID::discountFrame));
    Send("CloseDiscountlMsg");
    Wait(1.0f);
    EXPECT_TRUE(At(button)->activeSelf());
    LetClockRun(60 * 60);
    Frame().CheckAvailable();
    MainUIFrame::Check2ShowDiscountBtn();
    Wait(0.5f);
    ASSERT_TRUE(At(button)->activeSelf()) << "the countdown ended, the offer did not";
    EXPECT_EQ(Label(button + "/lb_discountTimeLeft"), "0" + StringResMgr::Current().GetMutiText("mf_second"));
    ASSERT_TRUE(TapAt(button));
    Pump(3);
    EXPECT_TRUE(IsOpen(GUIFrameID::discountFrame));
}
