/*
 * Drives the shop, the cash counter of the resource bar and the price label through a running main
 * screen, and compares the player's balances before and after. Shop tests open the shop by its
 * button, set the diamonds and tap slots by path, so each expected balance follows from the one
 * before it. The resource bar tests change the company's cash directly, ask for a refresh and let
 * time pass while the label counts. The price label tests build a label by hand and check its
 * colour, icon and affordability as the balances change.
 */
#include "screens/MainScreenFixture.h"

#include "model/DataSysUser.h"
#include "model/PBViewCompany.h"
#include "gui/widgets/priceInfo.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {
const char* const kCash = "ResbarPanel(Clone)/TopArea/ResBar/bar_bg/bg/coinGroup/lb_cash";
// Ends in a slash, so a slot's path is made by appending its name, as in itemGroup/item1.
const char* const kPage = "shopUI(Clone)/tagPages/page0/";
}  // namespace

class ShopTest : public MainScreenTest {
protected:
    // A failed assertion here leaves only this helper; the calling test runs on and fails again at
    // its own checks.
    void OpenShop() {
        OpenAirport();
        TapAt("mainUI(Clone)/leftBtnGroup/mf_shopBtn");
        ASSERT_TRUE(IsOpen(GUIFrameID::ShopUIFrame));
    }
};

TEST_F(MainScreenTest, ResBarShowsCashBeyondTheIntRangeWhole) {
    // Above 2,147,483,647, the largest 32-bit signed value, so a total narrowed to int on its way
    // to the label would show here.
    Company().cash = 3'000'000'000LL;
    OpenAirport();
    EXPECT_EQ(Label(kCash), "3000000000");
    // A count toward a larger total stays whole too.
    Company().cash = 3'000'000'090LL;
    User().RefreshResBar();
    Wait(3.0f);
    EXPECT_EQ(Label(kCash), "3000000090");
}

TEST_F(MainScreenTest, ResBarCountsTowardANewTotalAtASpeedChosenByTheChange) {
    // The pairs fit five times the largest power of ten within the change, with the change's sign:
    // 99 gives 5 x 10 = 50 and 100 gives 5 x 100 = 500. A count thus lasts less than two seconds,
    // whatever its size.
    for (auto [d, speed] : std::vector<std::pair<int64_t, int64_t>>{
             {99, 50}, {100, 500}, {-1000, -5000}, {99999, 50000}, {100000, 500000}})
        EXPECT_EQ(ResBar::CashSpeed(d), speed) << d;
    // Set before the screen opens, so that the label starts at 1000 and has 99 to count.
    Company().cash = 1000;
    OpenAirport();
    Company().cash = 1099;
    User().RefreshResBar();
    // At 50 a second the 99 take about 1.98 seconds: one second in, the label is near 1050, and
    // the further 1.5 seconds carry it past the end.
    Wait(1.0f);
    const int64_t midway = std::stoll(Label(kCash));
    EXPECT_GT(midway, 1000);
    EXPECT_LT(midway, 1099);
    Wait(1.5f);
    EXPECT_EQ(Label(kCash), "1099") << "the counter stops exactly at the total";
}

TEST_F(ShopTest, ShopFrameSellsEachKindThroughItsButton) {
    OpenShop();
    auto& u = Player();
    // The balance runs through the whole test: 200 - 20 = 180, - 10 = 170, then + 10 free = 180.
    u.mana = 200;
    // Goods for diamonds: four training books for 20.
    const int32_t books = Company().trainBook1Count;
    TapAt(std::string(kPage) + "itemGroup/item1");
    EXPECT_EQ(u.mana, 180);
    EXPECT_EQ(Company().trainBook1Count, books + 4);
    // Cash for diamonds: 10 diamonds for one advert's cash.
    const int64_t cash = Company().Cash();
    // Read before the tap, so the expected cash can't shift with anything the purchase changes.
    const int32_t perAdv = User().MoneyCountOfAdv();
    TapAt(std::string(kPage) + "moneyGroup/moneyItem0");
    EXPECT_EQ(u.mana, 170);
    EXPECT_EQ(Company().Cash(), cash + perAdv);
    // The daily free diamonds, then the diamond advert.
    u.bTodayFreeManaGot = false;
    TapAt(std::string(kPage) + "btn_freeMana");
    EXPECT_EQ(u.mana, 180);
    EXPECT_TRUE(u.bTodayFreeManaGot);
    // A store pack: the order is kept and handed to the store.
    const auto orders = u.iapOrders.size();
    TapAt(std::string(kPage) + "btn_diamondPack");
    EXPECT_EQ(u.iapOrders.size(), orders + 1);
}

TEST_F(ShopTest, ShopFrameRefusesGoodsThePlayerCannotPayFor) {
    OpenShop();
    // Less than the 20 the books cost. Both sides are checked, so neither a charge without goods
    // nor goods without a charge would pass.
    Player().mana = 5;
    const int32_t books = Company().trainBook1Count;
    TapAt(std::string(kPage) + "itemGroup/item1");
    EXPECT_EQ(Player().mana, 5);
    EXPECT_EQ(Company().trainBook1Count, books);
}

TEST_F(ShopTest, ShopFrameDoubleTapBuysOnce) {
    OpenShop();
    Player().mana = 200;
    const int32_t books = Company().trainBook1Count;
    const int64_t cash = Company().Cash();
    const auto orders = Player().iapOrders.size();
    // Three kinds of purchase, each tapped twice: 200 - 20 - 10 leaves 170, while paying twice for
    // both diamond purchases would leave 140.
    DoubleTap(std::string(kPage) + "itemGroup/item1");
    DoubleTap(std::string(kPage) + "moneyGroup/moneyItem0");
    DoubleTap(std::string(kPage) + "btn_diamondPack");
    EXPECT_EQ(Company().trainBook1Count, books + 4);
    EXPECT_EQ(Player().mana, 170);
    EXPECT_EQ(Company().Cash(), cash + User().MoneyCountOfAdv());
    EXPECT_EQ(Player().iapOrders.size(), orders + 1);
    // A second deliberate tap buys again.
    Wait(0.5f);
    TapAt(std::string(kPage) + "itemGroup/item1");
    EXPECT_EQ(Company().trainBook1Count, books + 8);
}

// A price label of its own, as screens place one.
class PriceInfoTest : public MainScreenTest {
protected:
    // The children are named after the sp_icon and lb_count members the tests read, and exist
    // before the component is added. The label's colour is one that Red() rejects, so a change to
    // red and back can be told apart.
    priceInfo* Make() {
        auto* go = engine::GameObject::Create("price", UITestUtil::UIRootObject());
        auto* icon = engine::GameObject::Create("sp_icon", go)->AddComponent<engine::UISprite>();
        icon->SetWidth(30);
        engine::GameObject::Create("lb_count", go)->AddComponent<engine::UILabel>()->color =
            engine::Color(0.2f, 0.3f, 0.4f, 1.0f);
        auto* p = go->AddComponent<priceInfo>();
        Pump();
        return p;
    }
    static bool Red(priceInfo& p) { return p.lb_count->color.r == 1.0f && p.lb_count->color.g == 0.0f; }
};

TEST_F(PriceInfoTest, PriceInfoTurnsRedWhenUnaffordableAndBackAfterAnExchange) {
    auto* p = Make();
    Company().cash = 100;
    Player().mana = 100;
    // 500 against 100 in cash leaves 400 missing, the amount the exchange below is asked for.
    p->SetText(500, 0, true);
    EXPECT_TRUE(Red(*p));
    EXPECT_EQ(p->sp_icon->spriteName, "money");
    EXPECT_EQ(priceInfo::Current(), p);
    // Diamonds for the missing cash; the model re-tests the current label.
    User().ShowMana2CoinDlg(400);
    // Called directly, without a tap on the dialog; the confirm button has its own test below.
    User().OnConfirmMana2Coin();
    EXPECT_GE(Company().Cash(), 500);
    EXPECT_FALSE(Red(*p));
    EXPECT_FLOAT_EQ(p->lb_count->color.b, 0.4f) << "back to its colour at the first fill";
}

TEST_F(PriceInfoTest, PriceInfoColoursOnlyWhenAskedAndForItsCurrency) {
    auto* p = Make();
    Company().cash = 0;
    Player().mana = 3;
    struct Case {
        int32_t count, type;
        bool red;
        bool expectRed, expectEnough;
    };
    // One label serves all rows. The first is short of cash but doesn't ask for colouring, so it
    // counts as enough. The second lacks diamonds, 3 against 10; the third needs exactly the 3
    // owned, which is enough, and must clear the red left by the second. The last has a type that
    // neither balance limits.
    for (const Case& c : std::vector<Case>{{10, 0, false, false, true},
                                           {10, 1, true, true, false},
                                           {3, 1, true, false, true},
                                           {10, 2, true, false, true}}) {
        p->SetText(c.count, c.type, c.red);
        EXPECT_EQ(Red(*p), c.expectRed) << c.count << "/" << c.type;
        EXPECT_EQ(p->CheckEnough(), c.expectEnough) << c.count << "/" << c.type;
    }
    // A destroyed label no longer counts.
    engine::GameObject::Destroy(p->gameObject());
    // From here on p must not be used; only the static Current() is asked.
    Pump();
    EXPECT_EQ(priceInfo::Current(), nullptr);
}

TEST_F(PriceInfoTest, PriceInfoMovesItsIconForThreeDigitsOrMore) {
    auto* p = Make();
    const auto before = p->sp_icon->transform()->localPosition();
    p->SetText(99, 0, false);
    EXPECT_EQ(p->sp_icon->transform()->localPosition(), before);
    p->SetText(100, 0, false);
    // n = 3, font 16, icon 30: 3 - 24 - 15 + 5.
    EXPECT_FLOAT_EQ(p->sp_icon->transform()->localPosition().x, -31.0f);
}

// The exchange needs no advert: no advert loaded, no skipping bought, no ticket.
TEST_F(PriceInfoTest, PriceInfoDiamondsForCashConfirmNeedsNoAdvertOrTicket) {
    Company().cash = 0;
    Player().mana = 100;
    Player().skipAdTicket = 0;
    Player().bSkipAdv = false;
    auto* p = Make();
    // With no cash the label asks for 150, the same amount as the dialog, so the exchange just
    // covers it.
    p->SetText(150, 0, true);
    User().ShowMana2CoinDlg(150);
    Pump();
    ASSERT_EQ(UITestUtil::CountOpen("mana2CoinDlg"), 1);
    UITestUtil::Confirm("mana2CoinDlg");
    Pump();
    EXPECT_EQ(UITestUtil::CountOpen("mana2CoinDlg"), 0);
    EXPECT_EQ(Company().Cash(), 150);
    // Only a drop is required, which leaves the exchange rate free to change.
    EXPECT_LT(Player().mana, 100);
    EXPECT_FALSE(Red(*p));
}
