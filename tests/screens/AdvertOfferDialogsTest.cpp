// The advert-offer dialogs on their shipped templates over a new game, answered
// by taps through the UI camera.
#include "RouteScreensFixture.h"

#include "gui/Adv2CoinWrapper.h"
#include "gui/Adv2ManaWrapper.h"
#include "gui/Adv2RaisePriceWrapper.h"
#include "model/DataSysUser.h"
#include "gui/widgets/priceInfo.h"

#include "engine/core/Log.h"
#include "engine/ui/UISprite.h"

class Adv2CoinWrapperTest : public RouteScreensTest {
protected:
    // Null when the open dialog is of another class, so a test can use it both to fetch the offer
    // and to check that it has gone.
    Adv2CoinWrapper* Offer(const char* kind) { return dynamic_cast<Adv2CoinWrapper*>(UITestUtil::Dialog(kind)); }
    // A blue channel above 0.9 is taken as the sign that the confirm button is ready; a dialog
    // without that sprite counts as not ready.
    static bool Blue(const Adv2CoinWrapper* v) { return v->sp_Confirm && v->sp_Confirm->color.b > 0.9f; }
};

// With neither an advert nor a ticket, confirming gives a toast and keeps the dialog. A ticket
// granted while it is open is noticed on the next pump, without reopening it.
TEST_F(Adv2CoinWrapperTest, Adv2CoinWrapperWaitsForAnAdvertOrASkipTicket) {
    int taken = 0;
    UIUtil::ShowAdv2CoinDialog(
        "Money", "watch", 500, "Go", "No", [&] { ++taken; }, nullptr);
    Pump(2);
    Adv2CoinWrapper* v = Offer("adv2CoinDlg");
    ASSERT_TRUE(v);
    EXPECT_FALSE(Blue(v));
    EXPECT_EQ(v->price_coin->lb_count->text(), "500");
    UITestUtil::Confirm("adv2CoinDlg");
    Pump();
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(Toasts(Text("sys_hint_advNotLoaded")), 1);
    ASSERT_EQ(Offer("adv2CoinDlg"), v) << "the offer stays";

    engine::LogCapture log;
    User().viewUser->skipAdTicket = 1;
    Pump();
    EXPECT_TRUE(Blue(v));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "### set ad btn to ok"));
    // Both taps land with no pump between them, so a count of 1 shows that a quick double tap
    // takes the offer once.
    engine::GameObject* button = v->gameObject()->Find("bg/btnConfirm");
    engine::UICamera::TapObject(button);
    engine::UICamera::TapObject(button);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(Offer("adv2CoinDlg"));
}

TEST_F(Adv2CoinWrapperTest, Adv2CoinWrapperExchangesDiamondsWithoutAnAdvert) {
    User().viewUser->mana = 100;
    Company().cash = 0;
    User().ShowMana2CoinDlg(2000);
    Pump(2);
    Adv2CoinWrapper* v = Offer("mana2CoinDlg");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->lb_price->text(), std::to_string(User().NotEnoughCoin_mana()));
    // Read before confirming, so the diamonds spent can be compared with the price that was on
    // show.
    const int32_t diamonds = User().NotEnoughCoin_mana();
    UITestUtil::Confirm("mana2CoinDlg");
    Pump();
    EXPECT_FALSE(Offer("mana2CoinDlg"));
    EXPECT_EQ(User().viewUser->mana, 100 - diamonds);
    EXPECT_EQ(Company().Cash(), 2000);
    EXPECT_EQ(Toasts(Text("sys_hint_advNotLoaded")), 0);
}

TEST_F(Adv2CoinWrapperTest, Adv2ManaWrapperOffersTheFreeDiamondsFirst) {
    auto& u = *User().viewUser;
    struct Case {
        bool freeTaken;
        int32_t advertsLeft;
        std::string confirm, times;
    };
    // While the free diamonds are untaken, the button reads "free" and the advert icon and counter
    // are hidden. Once they are taken, with 0 adverts left, the icon shows and the counter says
    // the tries are used up.
    const Case cases[] = {
        {false, 10, Text("free"), ""},
        {true, 0, "Go", Text("timeUsedUp")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freeTaken);
        u.bTodayFreeManaGot = c.freeTaken;
        u.timesLeftForAdv2Mana = c.advertsLeft;
        UIUtil::ShowAdv2ManaDialog("Diamonds", "watch", "Go", "No", nullptr, nullptr);
        Pump(2);
        auto* v = dynamic_cast<Adv2ManaWrapper*>(UITestUtil::Dialog("adv2ManaDlg"));
        ASSERT_TRUE(v);
        EXPECT_EQ(v->lb_Confirm->text(), c.confirm);
        EXPECT_EQ(v->lb_Times->gameObject()->activeSelf(), c.freeTaken);
        EXPECT_EQ(v->sp_adv->activeSelf(), c.freeTaken);
        if (c.freeTaken) { EXPECT_EQ(v->lb_Times->text(), c.times); }
        UITestUtil::Cancel("adv2ManaDlg");
        // Gives the cancelled dialog time to go, so the next case does not look up the old one
        // under the same name.
        Pump(20);
    }
}

TEST_F(Adv2CoinWrapperTest, Adv2RaisePriceWrapperShowsTheRaiseInPlaceOfThePlayButton) {
    // A start tick of 0 means no raise, as the end of this test relies on, so a clock still at 0
    // is lifted to 1.
    Company().raisePriceStartTick = std::max<int64_t>(1, App::TimeClock()->Now().Ticks());  // a raise has begun
    ASSERT_TRUE(User().IsRaisingPrice());
    UIUtil::ShowAdv2RaisePriceDialog("", "raise?", "Go", "", nullptr, nullptr);
    Pump(2);
    auto* v = dynamic_cast<Adv2RaisePriceWrapper*>(UITestUtil::Dialog("adv2RaisePriceDlg"));
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->playBtnGroup->activeSelf());
    EXPECT_TRUE(v->lb_timeLeft->gameObject()->activeSelf());
    EXPECT_EQ(v->lb_timeLeft->text(), UIUtil::GetTimeStringV2(User().GetRaisingPriceLeftTime()));
    EXPECT_EQ(v->lb_double4VIP->text(), Text("vipDoubleTime"));
    Company().raisePriceStartTick = 0;  // the raise ends
    // The open dialog must follow the change by itself; it is not shown again.
    Pump(2);
    EXPECT_TRUE(v->playBtnGroup->activeSelf());
    EXPECT_FALSE(v->lb_timeLeft->gameObject()->activeSelf());
}
