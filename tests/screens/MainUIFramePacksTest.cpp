#include "screens/MainScreenFixture.h"

#include "app/Clock.h"
#include "assets/StringResMgr.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/PBIAPOrder.h"
#include "model/Reward.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/SignInRewardItemStatus.h"
#include "model/TimeLimitPack.h"
#include "screens/main/MainUIFrameWrapper.h"
#include "screens/main/RewardItemInList.h"

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include "support/SourcePaths.h"

namespace {
const std::string kMain = "mainUI(Clone)/";
const std::string kButtons = kMain + "packBtnGroup/";
const std::string kCrewBtn = kButtons + "newbiePackBtnGo1";
const std::string kGiftBtn = kButtons + "newbiePackBtnGo2";
const std::string kTimeLimitBtn = kButtons + "timeLimitBtnGo";
const std::string kManaBoxBtn = kButtons + "manaBoxBtnGo";
constexpr int64_t kHour = engine::TimeSpan::TicksPerHour;

std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
}  // namespace

class PackTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        // The packs' people come from the shipped design.
        App::Game()->GDHolder()->InitGameConfigWithLocalData();
        ResetPacks();
    }
    // Level 3, nothing bought, and one time-limited pack of the new game's first two days,
    // today being that first day.
    void ResetPacks() {
        Company().currentLevel = 3;
        // No sign-in reward waits: its screen would open over the main screen.
        Fields().signInRewards.Clear();
        Player().purchaseItemBought.Clear();
        const engine::DateTime today = engine::DateTime::Now();
        Player().newGameYear = today.Year();
        Player().newGameMonth = today.Month();
        Player().newGameDay = today.Day();
        dayZero = engine::DateTime(today.Year(), today.Month(), today.Day()).Ticks();
        auto pack = std::make_shared<TimeLimitPack>();
        pack->charactrId = 12001;
        pack->startDay = 0;
        pack->totalDays = 2;
        pack->productId = "timelimitpacka_001";
        Fields().timeLimitPacks.Clear();
        Fields().timeLimitPacks.Add(pack);
        // The game's clock stands 18 h 50 min into the first day: the pack has 1 d 5 h 10 min left.
        Clock* c = App::TimeClock();
        c->ServerDt(engine::DateTime(dayZero + 18 * kHour + 50 * engine::TimeSpan::TicksPerMinute));
        c->timePassed = 0;
    }
    void CloseAirport() {
        // A hire's thank-you line and an unlock notice open over the screen.
        Gui().DeActive(GUIFrameID::NPCDialogFrame);
        Gui().DeActive(GUIFrameID::UnlockNotification);
        Gui().DeActive(GUIFrameID::MainUIFrame);
        Pump(2);
        for (auto* v : UITestUtil::OpenDialogViews()) v->CloseNow();
        Wait(3.0f);  // the toasts go
    }
    // Two taps that reach the button before the first one's message is handled.
    void TwoTapsInOneFrame(const std::string& path) {
        engine::UICamera::TapObject(At(path));
        engine::UICamera::TapObject(At(path));
        Pump(2);
    }
    void Bought(const std::vector<const char*>& products) {
        for (const char* p : products) Player().AddPurchaseItem(p);
    }
    void EndTimeLimitPacks() { Fields().timeLimitPacks.Clear(); }
    bool Visible(const std::string& path) {
        engine::GameObject* o = At(path);
        return o && o->activeSelf();
    }
    engine::Vector3 Pos(const std::string& path) { return At(path)->transform()->localPosition(); }
    std::string Sprite(const std::string& path) { return At(path)->GetComponent<engine::UISprite>()->spriteName; }
    MainUIFrameWrapper& View() { return *At("mainUI(Clone)")->GetComponent<MainUIFrameWrapper>(); }
    void Send(const char* name, int32_t value = 0) {
        auto m = std::make_shared<QuickParamMsg>(name);
        m->_int = value;
        MsgSender::Send(m);
        Pump(2);
        Wait(0.5f);
    }
    size_t Orders() { return Player().iapOrders.size(); }
    std::shared_ptr<PBIAPOrder> LastOrder() { return Player().iapOrders[Player().iapOrders.size() - 1]; }
    // The store's success for the last order: the purchase layer grants it.
    void StoreGrantsLastOrder() {
        auto o = LastOrder();
        ASSERT_TRUE(App::Game()->PurchaseMgr()->OnPurchaseValidateSuccess(o->orderId.str(), "1", o->productId.str()));
        Pump(2);
    }
    // The toast on screen ("" none); one shows at a time.
    std::string Toast() {
        auto all = UITestUtil::Toasts();
        return all.empty() ? "" : all.back();
    }
    void NoToast() {
        UIUtil::KillToast();
        Pump(2);
    }
    int64_t dayZero = 0;
};

// Which pack buttons show, with whose portrait, follows what the player has bought.
TEST_F(PackTest, MainUIFramePackButtonsFollowWhatWasBought) {
    struct Case {
        const char* name;
        int level;
        std::vector<const char*> bought;
        bool timeLimitCurrent;
        bool crew, gift, timeLimit, manaBox;
        const char* crewPortraitOf;  // product whose person the crew button shows ("" not checked)
    };
    const std::vector<const char*> allCrew = {"itempacka_002", "itempacka_003", "itempacka_004", "itempacka_005"};
    for (const Case& c : std::vector<Case>{
             {"no pack buttons below level 3", 2, {}, true, false, false, false, false, ""},
             {"the first crew pack hides the time-limited one", 3, {}, true, true, true, false, true, "itempacka_002"},
             {"then the second crew pack", 3, {"itempacka_002"}, true, true, true, false, true, "itempacka_003"},
             {"then the third", 3, {"itempacka_002", "itempacka_003"}, true, true, true, false, true, "itempacka_004"},
             {"every crew pack bought: the time-limited pack", 3, allCrew, true, false, true, true, true, ""},
             {"nothing current: neither", 3, allCrew, false, false, true, false, true, ""},
             {"gift and diamond box bought",
              5,
              {"itempacka_001", "manaboxpacka0"},
              true,
              true,
              false,
              false,
              false,
              "itempacka_002"},
         }) {
        SCOPED_TRACE(c.name);
        ResetPacks();
        Company().currentLevel = c.level;
        Bought(c.bought);
        if (!c.timeLimitCurrent) EndTimeLimitPacks();
        OpenAirport();
        EXPECT_EQ(Visible(kCrewBtn), c.crew);
        EXPECT_EQ(Visible(kGiftBtn), c.gift);
        EXPECT_EQ(Visible(kTimeLimitBtn), c.timeLimit);
        EXPECT_EQ(Visible(kManaBoxBtn), c.manaBox);
        if (*c.crewPortraitOf) {
            auto item = App::Game()->PurchaseMgr()->GetPurchaseInfo(c.crewPortraitOf);
            auto person = GameDesignHolder::Current().GetPeopleConfig(item->items[0]->rewardCount);
            ASSERT_TRUE(person);
            EXPECT_EQ(Sprite(kCrewBtn + "/sp_newbiePackBtn1"), person->SpriteName());
        }
        CloseAirport();
    }
}

// The time-limited button counts down on the game's clock and names the pack's person.
TEST_F(PackTest, MainUIFrameTimeLimitPackCountsDownOnTheGameClock) {
    Bought({"itempacka_002", "itempacka_003", "itempacka_004", "itempacka_005"});
    OpenAirport();
    const std::string label = kTimeLimitBtn + "/lb_timeLimitBtn";
    EXPECT_EQ(Label(label), "1" + Text("mf_day") + "5" + Text("mf_hour"));
    EXPECT_EQ(Sprite(kTimeLimitBtn + "/sp_timeLimitBtn"),
              GameDesignHolder::Current().GetPeopleConfig(12001)->SpriteName());
    App::TimeClock()->timePassed += 6 * kHour;
    View().RefreshTimeLimitPackBtn();
    EXPECT_EQ(Label(label), "23" + Text("mf_hour"));

    // The dialog: price, the rewards other than the person, and hours and minutes below a day.
    TapAt(kTimeLimitBtn);
    ASSERT_TRUE(Visible(kMain + "timeLimitDlgGroup"));
    auto item = App::Game()->PurchaseMgr()->GetPurchaseItemByItemId(7010);
    EXPECT_EQ(Label(kMain + "timeLimitDlgGroup/btn_buy/lb__timeLimitDlg_price"), item->priceString);
    EXPECT_EQ(Label(kMain + "timeLimitDlgGroup/lb_timeLimitDlg_timeLeft"),
              "23" + Text("mf_hour") + "10" + Text("mf_minute"));
    int rewardsShown = 0;
    for (const auto& r : item->items) rewardsShown += r->rewardType <= 9 ? 1 : 0;
    engine::GameObject* grid = At(kMain + "timeLimitDlgGroup/rewardPanel/timeLimitDlg_commonRewardGrid");
    ASSERT_EQ(grid->childCount(), rewardsShown);
    // Each entry is a product reward, in catalogue order, with the catalogue's own currency icons and a plain count.
    int32_t entry = 0;
    for (const auto& r : item->items) {
        if (r->rewardType > 9) continue;
        auto* shown = grid->GetChild(entry++)->GetComponent<RewardItemInList>();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->itemId, r->rewardType);
        EXPECT_EQ(shown->lb_count->text(), std::to_string(r->rewardCount));
        if (r->rewardType <= 2) { EXPECT_EQ(shown->sp_icon->spriteName, r->rewardType == 1 ? "money" : "diamond"); }
    }
    EXPECT_EQ(Label(kMain + "timeLimitDlgGroup/timeLimitDlg_peoleDetail/lb_name"),
              GameDesignHolder::Current().GetPeopleConfig(12001)->Name());
    TapAt(kMain + "timeLimitDlgGroup/btn_close");
    EXPECT_FALSE(Visible(kMain + "timeLimitDlgGroup"));

    // The pack's days end while its dialog is open: the buy button sells nothing and the offer goes.
    TapAt(kTimeLimitBtn);
    ASSERT_TRUE(Visible(kMain + "timeLimitDlgGroup"));
    EndTimeLimitPacks();
    const size_t orders = Orders();
    TapAt(kMain + "timeLimitDlgGroup/btn_buy");
    EXPECT_EQ(Orders(), orders);
    EXPECT_FALSE(Visible(kMain + "timeLimitDlgGroup"));
    EXPECT_FALSE(Visible(kTimeLimitBtn));
}

// When the crew-pack and time-limited buttons are both hidden, the others move up in their place.
TEST_F(PackTest, MainUIFramePackButtonsCloseUpFromTheTemplatePlaces) {
    Bought({"itempacka_002", "itempacka_003", "itempacka_004", "itempacka_005"});
    EndTimeLimitPacks();
    OpenAirport();
    ASSERT_FALSE(Visible(kCrewBtn));
    ASSERT_FALSE(Visible(kTimeLimitBtn));
    const engine::Vector3 crewHome = Pos(kCrewBtn);
    for (int refresh = 0; refresh < 2; ++refresh) {
        SCOPED_TRACE(refresh == 0 ? "at opening" : "refreshed again");
        EXPECT_EQ(Pos(kGiftBtn).y, 220.0f);
        EXPECT_EQ(Pos(kGiftBtn).x, crewHome.x);
        // The diamond box takes the gift's template place.
        EXPECT_EQ(Pos(kManaBoxBtn).y, 40.0f);
        View().RefreshTimeLimitPackBtn();
    }
    // With the gift bought too, the diamond box takes the gift's place.
    Player().AddPurchaseItem("itempacka_001");
    View().RefreshTimeLimitPackBtn();
    EXPECT_FALSE(Visible(kGiftBtn));
    EXPECT_EQ(Pos(kManaBoxBtn).y, 40.0f);
}

TEST_F(PackTest, MainUIFrameDiamondBoxGrowsWithTheLevelAndSellsWhenFull) {
    struct Case {
        int level;
        const char* current;
        float fill;
        float marker;
        bool grey, sells;
    };
    for (const Case& c : std::vector<Case>{
             {3, "600", 0.04f, -72.0f, true, false},
             {8, "1200", 1.0f, 128.0f, false, false},
             {9, "1200", 1.0f, 128.0f, false, false},
             {10, "1200", 1.0f, 128.0f, false, true},
         }) {
        SCOPED_TRACE(c.level);
        Company().currentLevel = c.level;
        OpenAirport();
        const auto* bg = At(kManaBoxBtn + "/sp_manaBox_BtnBg")->GetComponent<engine::UISprite>();
        EXPECT_EQ(bg->color == engine::Color(0.5f, 0.5f, 0.5f, 1.0f), c.grey);
        EXPECT_EQ(At(kManaBoxBtn)->GetComponent<engine::UIButton>()->hover == engine::Color(0.5f, 0.5f, 0.5f, 1.0f),
                  c.grey);
        TapAt(kManaBoxBtn);
        const std::string g = kMain + "manaBoxGroup/";
        ASSERT_TRUE(Visible(kMain + "manaBoxGroup"));
        EXPECT_EQ(Label(g + "lb_manaBox_current"), c.current);
        EXPECT_FLOAT_EQ(At(g + "sp_manaBox_bar")->GetComponent<engine::UISprite>()->fillAmount, c.fill);
        EXPECT_EQ(Pos(g + "sp_manaBox_bar/trans_manaBox_current").x, c.marker);
        const size_t orders = Orders();
        NoToast();
        TapAt(g + "btn_buy");
        EXPECT_EQ(Orders(), orders + (c.sells ? 1 : 0));
        EXPECT_EQ(Toast() == Text("manaBoxNotFull"), !c.sells);
        EXPECT_EQ(Visible(kMain + "manaBoxGroup"), !c.sells) << "a purchase closes the box";
        if (c.sells) {
            EXPECT_EQ(LastOrder()->productId.str(), "manaboxpacka0");
            StoreGrantsLastOrder();
            EXPECT_FALSE(Visible(kManaBoxBtn)) << "a bought box is not offered again";
        }
        CloseAirport();
    }
}

// Every pack's buy button: two quick taps start one store purchase of its product; once the
// store grants it, the pack is not offered again.
TEST_F(PackTest, MainUIFrameBuysEachPackOnceThroughItsButton) {
    const std::vector<const char*> allCrew = {"itempacka_002", "itempacka_003", "itempacka_004", "itempacka_005"};
    auto crewShows = [this](int32_t person) {
        EXPECT_EQ(Sprite(kCrewBtn + "/sp_newbiePackBtn1"),
                  GameDesignHolder::Current().GetPeopleConfig(person)->SpriteName());
    };
    struct Case {
        const char* name;
        std::vector<const char*> boughtBefore;
        std::string open;  // a button, or the message of the no-advert button
        std::string dialog, product;
        std::function<void()> notOfferedAgain;
    };
    for (const Case& c : std::vector<Case>{
             {"crew pack", {}, kCrewBtn, "newbiePackContent1", "itempacka_002", [&] { crewShows(11059); }},
             {"second crew pack",
              {"itempacka_002"},
              kCrewBtn,
              "newbiePackContent1",
              "itempacka_003",
              [&] { crewShows(12064); }},
             {"starter gift",
              {},
              kGiftBtn,
              "newbiePackContent2",
              "itempacka_001",
              [&] { EXPECT_FALSE(Visible(kGiftBtn)); }},
             {"no adverts",
              {},
              "ClickNoAdBtnMsg",
              "noAdGroup",
              "skipadva_001",
              [&] {
                  EXPECT_TRUE(Player().bSkipAdv);
                  const size_t orders = Orders();
                  Send("ClickNoAdBtnMsg");
                  NoToast();
                  TapAt(kMain + "noAdGroup/btn_buy");
                  EXPECT_EQ(Orders(), orders);
                  EXPECT_EQ(Toast(), Text("hintAlreadyGot"));
              }},
             {"time-limited pack", allCrew, kTimeLimitBtn, "timeLimitDlgGroup", "timelimitpacka_001",
              [&] {
                  EXPECT_TRUE(Lookup().GetEmployeeByPeopleId(12001)) << "the pack's person is hired";
                  EXPECT_FALSE(Visible(kTimeLimitBtn));
              }},
         }) {
        SCOPED_TRACE(c.name);
        ResetPacks();
        Bought(c.boughtBefore);
        OpenAirport();
        if (c.open.find('/') == std::string::npos) Send(c.open.c_str());
        else TapAt(c.open);
        const std::string dialog = kMain + c.dialog;
        ASSERT_TRUE(Visible(dialog));
        const size_t orders = Orders();
        TwoTapsInOneFrame(dialog + "/btn_buy");
        ASSERT_EQ(Orders(), orders + 1) << "two taps buy once";
        EXPECT_EQ(LastOrder()->productId.str(), c.product);
        EXPECT_FALSE(Visible(dialog)) << "the purchase closes its dialog";
        StoreGrantsLastOrder();
        EXPECT_EQ(Player().GetPurchaseItemBoughtTimes(c.product), 1);
        c.notOfferedAgain();
        CloseAirport();
    }
}

// The refusals every buy handler shares: a product bought once, a product the catalogue lacks.
TEST_F(PackTest, MainUIFrameRefusesPacksAlreadyBoughtOrUnknown) {
    Bought({"itempacka_001"});
    OpenAirport();
    const size_t orders = Orders();
    struct Case {
        const char* name;
        int32_t packType;
        const char* toast;
    };
    for (const Case& c : std::vector<Case>{
             {"the starter gift, bought before", 2, "hintAlreadyGot"},
             // The crew pack's product is the one its dialog showed; with the dialog never opened there is none.
             {"a crew pack never shown", 1, "hintIvalidItem"},
             {"no such product (itempacka_007)", 7, "hintIvalidItem"},
         }) {
        SCOPED_TRACE(c.name);
        NoToast();
        Send("BuyNewbiePackMsg", c.packType);
        EXPECT_EQ(Toast(), Text(c.toast));
    }
    EXPECT_EQ(Orders(), orders);
    // Closed, the screen ignores its buy messages.
    Gui().DeActive(GUIFrameID::MainUIFrame);
    Pump(2);
    Send("BuyNoAdMsg");
    EXPECT_EQ(Orders(), orders);
}

// The crew-pack dialog shows the first crew pack not bought, and remembers it for the buy button.
TEST_F(PackTest, MainUIFrameCrewPackDialogShowsTheFirstPackNotBought) {
    Bought({"itempacka_002"});
    OpenAirport();
    TapAt(kCrewBtn);
    auto& frame = *MainUIFrame::Instance;
    EXPECT_EQ(frame.purchaseItemType, "itempacka_003");
    EXPECT_EQ(Label(kMain + "newbiePackContent1/newbiePackContent1_peoleDetail/lb_name"),
              GameDesignHolder::Current().GetPeopleConfig(11059)->Name());
    // Closing and opening again chooses afresh.
    TapAt(kMain + "newbiePackContent1/btn_close");
    EXPECT_FALSE(Visible(kMain + "newbiePackContent1"));
    frame.purchaseItemType = "stale";
    TapAt(kCrewBtn);
    EXPECT_EQ(frame.purchaseItemType, "itempacka_003");
    // The gift dialog lists its cash, diamonds and energy; its fixed texts are localised.
    TapAt(kMain + "newbiePackContent1/btn_close");
    TapAt(kGiftBtn);
    EXPECT_EQ(Label(kMain + "newbiePackContent2/cash/lb_newbiePackContent2"), "10000");
    EXPECT_EQ(Label(kMain + "newbiePackContent2/mana/lb_newbiePackContent2"), "50");
    EXPECT_EQ(Label(kMain + "newbiePackContent2/energy/lb_newbiePackContent2"), "100");
    EXPECT_EQ(Label(kMain + "newbiePackContent2/lb_title"), Text("newbieGiftTitle"));
}

// The pack buttons' and dialogs' fixed texts are text keys of every language: a missing one would
// show the bare key on screen.
TEST_F(PackTest, MainUIFramePackTextsAreKeysOfEveryLanguage) {
    std::ifstream in(std::string(AIRLINE_CONTENT_DIR) + "/UI/mainUI.json");
    const auto root = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(root.is_discarded());
    int checked = 0;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& n) {
        const std::string name = n.value("name", "");
        if (name == "lb_text" || name == "lb_title" || name == "lb_desc")
            for (const auto& c : n.value("components", nlohmann::json::array()))
                if (c.value("type", "") == "UILabel") {
                    const std::string key = c.value("props", nlohmann::json::object()).value("text", "");
                    const StringUnit* u = StringResMgr::Current().stringSS.Find(key);
                    ASSERT_TRUE(u) << key;
                    EXPECT_FALSE(u->en.empty() || u->zh.empty() || u->tw.empty()) << key;
                    ++checked;
                }
        for (const auto& ch : n.value("children", nlohmann::json::array())) walk(ch);
    };
    for (const auto& group : root["children"])
        if (std::string g = group.value("name", ""); g == "packBtnGroup" || g == "newbiePackContent1" ||
            g == "newbiePackContent2" || g == "timeLimitDlgGroup" || g == "manaBoxGroup" || g == "noAdGroup")
            walk(group);
    EXPECT_GT(checked, 15);
}
