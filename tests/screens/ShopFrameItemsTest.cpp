#include "screens/MainScreenFixture.h"

#include "app/SysUtil.h"
#include "design/PeopleConfig.h"
#include "gui/MsgSender.h"
#include "gui/QuickIntMsgItem.h"
#include "gui/QuickParamMsg.h"
#include "gui/QuickStringMsgItem.h"
#include "model/PBIAPOrder.h"
#include "model/PBViewCompany.h"
#include "online/JavaBridge.h"
#include "screens/main/IAPShopFrame.h"
#include "screens/main/IAPShopItem.h"
#include "screens/main/ShopManaFrame.h"
#include "screens/main/RewardItemInList.h"
#include "screens/main/ShopWrapper.h"
#include "screens/main/shopCrewItem.h"

#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {
const char* const kRoot = "shopUI(Clone)/";
const char* const kPage = "shopUI(Clone)/tagPages/page0/";
const char* const kRecruit = "shopUI(Clone)/tagPages/page1/";
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
// Toasts of a text on screen now; a test compares counts around a tap, as earlier toasts may still show.
int Toasts(const std::string& text) {
    int n = 0;
    for (const auto& t : UITestUtil::Toasts()) n += t == text;
    return n;
}
}  // namespace

class ShopItemsTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        auto b = GUIFrameFact::BuildFrame<ShopManaFrame>(GUIFrameID::ShopManaFrame);
        auto c = GUIFrameFact::BuildFrame<IAPShopFrame>(GUIFrameID::IAPShopFrame);
        Frames(2);
        // The people the crew offers and recruits draw from.
        App::Game()->GDHolder()->InitGameConfigWithLocalData();
    }
    void OpenShop() {
        OpenAirport();
        TapAt("mainUI(Clone)/leftBtnGroup/mf_shopBtn");
        ASSERT_TRUE(IsOpen(GUIFrameID::ShopUIFrame));
    }
    void ReopenShop() {
        TapAt(std::string(kRoot) + "btn_close");
        OpenShop();
    }
    bool Shown(const std::string& path) {
        engine::GameObject* o = At(path);
        return o && o->activeInHierarchy();
    }
    // The pack slot showing a catalogue product, or "" when no slot shows it.
    std::string PackSlot(const std::string& productId) {
        for (int i = 0; i < 3; ++i) {
            const std::string path = std::string(kPage) + "packGroup/pack" + std::to_string(i);
            auto* item = At(path) ? At(path)->GetComponent<IAPShopItem>() : nullptr;
            if (item && item->itemInfo && item->itemInfo->productId == productId) return path;
        }
        return "";
    }
    std::shared_ptr<PBIAPOrder> LastOrder() {
        auto& orders = Player().iapOrders;
        return orders.Count() ? orders[orders.Count() - 1] : nullptr;
    }
    void Send(const char* name, int32_t value = 0, const std::string& text = {}) {
        auto m = std::make_shared<QuickParamMsg>(name);
        m->_int = value;
        m->_string = text;
        MsgSender::Send(m);
        Pump();
    }
};

// The diamond slots show the catalogue's diamond packs; the first-purchase badge shows until one is bought.
TEST_F(ShopItemsTest, ShopFrameDiamondSlotsShowTheFirstPurchaseBonusUntilADiamondPackIsBought) {
    OpenShop();
    const std::string slot = std::string(kPage) + "diamondGroup/diamond1/";
    EXPECT_EQ(Label(slot + "lb_name"), "350");
    EXPECT_EQ(Label(slot + "lb_price"), "$4.99");
    EXPECT_TRUE(Shown(slot + "firstGo"));
    EXPECT_EQ(Label(slot + "firstGo/lb_firstAddon"), Text("firstAddon") + "70");
    // The slot's button buys its own product.
    TapAt(slot);
    ASSERT_TRUE(LastOrder());
    EXPECT_EQ(LastOrder()->productId.str(), "diamondpacka_005");
    Player().AddPurchaseItem("diamondpacka_001");
    ReopenShop();
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(Shown(std::string(kPage) + "diamondGroup/diamond" + std::to_string(i) + "/firstGo")) << i;
}

// A pack of several rewards opens its detail; its confirm buys once, however fast it is tapped twice.
TEST_F(ShopItemsTest, ShopFramePackDetailShowsTheContentsAndItsConfirmBuysOnce) {
    OpenShop();
    const auto orders = Player().iapOrders.Count();
    Send("ClickShopPackItemMsg", 0, "itempacka_001");
    ASSERT_TRUE(Shown(std::string(kRoot) + "packDetailGroup"));
    EXPECT_EQ(Player().iapOrders.Count(), orders) << "the detail opens first; nothing is bought yet";
    const std::string panel = std::string(kRoot) + "packDetailGroup/panel/";
    EXPECT_TRUE(Shown(panel + "packContentType1"));
    EXPECT_FALSE(Shown(panel + "packContentType2"));
    // Cash, diamonds and energy in their own labels.
    EXPECT_EQ(Label(panel + "packContentType1/lb_packContents0"), "10000");
    EXPECT_EQ(Label(panel + "packContentType1/lb_packContents1"), "50");
    EXPECT_EQ(Label(panel + "packContentType1/lb_packContents2"), "100");
    DoubleTap(panel + "btn_buy");
    EXPECT_EQ(Player().iapOrders.Count(), orders + 1);
    EXPECT_EQ(LastOrder()->productId.str(), "itempacka_001");
    EXPECT_FALSE(Shown(std::string(kRoot) + "packDetailGroup"));
    // Its close button closes it without buying.
    Wait(0.5f);
    Send("ClickShopPackItemMsg", 0, "itempacka_001");
    TapAt(panel + "btn_close");
    EXPECT_FALSE(Shown(std::string(kRoot) + "packDetailGroup"));
    EXPECT_EQ(Player().iapOrders.Count(), orders + 1);
}

// What a tap on a pack does, by the product and what the player owns.
TEST_F(ShopItemsTest, ShopFramePackTapsByProduct) {
    struct Case {
        const char* productId;
        bool ownedBefore;
        int detailKind;  // 0: no detail
        bool orders;
        const char* toast;  // text key, or ""
    };
    const Case cases[] = {
        {"skipadva_001", false, 0, true, ""},  // one reward: bought at once
        {"skipadva_001", true, 0, false, "hintAlreadyGot"},  // once-only, owned
        {"vipa_001", false, 2, false, ""},  // VIP: its description first
        {"vipa_001", true, 2, false, ""},  // the VIP pack opens its detail even when owned
        {"no_such_product", false, 0, false, "hintIvalidItem"},
    };
    OpenShop();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.productId) + (c.ownedBefore ? " owned" : ""));
        Player().purchaseItemBought.Remove(engine::Text(c.productId));
        if (c.ownedBefore) Player().AddPurchaseItem(c.productId);
        const int toasts = *c.toast ? Toasts(Text(c.toast)) : 0;
        const auto orders = Player().iapOrders.Count();
        // Through its slot when the shop shows the product, else as another screen asks.
        const std::string slot = PackSlot(c.productId);
        if (!slot.empty()) TapAt(slot);
        else Send("ClickShopPackItemMsg", 0, c.productId);
        Wait(0.5f);
        const std::string panel = std::string(kRoot) + "packDetailGroup/panel/";
        EXPECT_EQ(Shown(std::string(kRoot) + "packDetailGroup"), c.detailKind != 0);
        if (c.detailKind == 2) {
            EXPECT_TRUE(Shown(panel + "packContentType2"));
            EXPECT_EQ(Label(panel + "packContentType2/lb_packContentsDetail"), Text("iapItem_9_desc"));
            EXPECT_EQ(Label(panel + "btn_buy/lb_packPrice"), c.ownedBefore ? Text("confirm") : "$4.99");
            // Confirming an owned once-only pack says so instead of buying.
            TapAt(panel + "btn_buy");
            EXPECT_EQ(Player().iapOrders.Count(), orders + (c.ownedBefore ? 0 : 1));
            EXPECT_FALSE(Shown(std::string(kRoot) + "packDetailGroup"));
            continue;
        }
        EXPECT_EQ(Player().iapOrders.Count(), orders + (c.orders ? 1 : 0));
        if (*c.toast) { EXPECT_GT(Toasts(Text(c.toast)), toasts); }
    }
}

// A once-only pack owned shows its marker and no price, also when its effect came otherwise.
TEST_F(ShopItemsTest, ShopFrameOnceOnlyPackShowsAsOwned) {
    OpenShop();
    const std::string slot = PackSlot("skipadva_001");
    ASSERT_FALSE(slot.empty());
    EXPECT_FALSE(Shown(slot + "/alreadyGot"));
    EXPECT_EQ(Label(slot + "/lb_price"), "$9.99");
    Player().bSkipAdv = true;  // advert skipping granted by another product
    ReopenShop();
    EXPECT_TRUE(Shown(slot + "/alreadyGot"));
    EXPECT_EQ(Label(slot + "/lb_price"), "");
}

// A crew offer sells its person through the crew product; an employed person is marked and not sold.
TEST_F(ShopItemsTest, ShopFrameCrewOfferBuysItsPersonAndMarksOneEmployed) {
    OpenShop();
    const std::string crew = std::string(kPage) + "crewGroup/crew0";
    const int32_t person = At(crew)->GetComponent<shopCrewItem>()->peopleId;
    ASSERT_TRUE(GameDesignHolder::Current().GetPeopleConfig(person));
    EXPECT_EQ(Label(crew + "/lb_cost"), "$4.99");
    EXPECT_FALSE(Shown(crew + "/lb_already"));
    TapAt(crew);
    ASSERT_TRUE(LastOrder());
    EXPECT_EQ(LastOrder()->productId.str(), "itempacka_006");
    EXPECT_EQ(LastOrder()->personId, person) << "the order keeps the person chosen";
    // Granted: the person is hired and the offer shows as taken.
    ASSERT_TRUE(App::Game()->PurchaseMgr()->OnPurchaseValidateSuccess(LastOrder()->orderId.str(), "", "itempacka_006"));
    Pump();
    EXPECT_TRUE(Lookup().IsEmployeeAlreadyRecruited(person));
    EXPECT_TRUE(Shown(crew + "/lb_already"));
    EXPECT_FALSE(Shown(crew + "/lb_cost"));
    const auto orders = Player().iapOrders.Count();
    const int toasts = Toasts(Text("commersialUI4"));
    // The new hire's thank-you covers the screen until the player taps it away.
    const std::string thanks = "NPCDialogUI(Clone)/tapArea";
    for (int i = 0; i < 4 && At(thanks) && At(thanks)->activeInHierarchy(); ++i) TapAt(thanks);
    TapAt(crew);
    EXPECT_EQ(Player().iapOrders.Count(), orders);
    EXPECT_GT(Toasts(Text("commersialUI4")), toasts);
}

// The avatar opens the person's preview card; the backdrop closes it.
TEST_F(ShopItemsTest, ShopFrameAvatarPreviewsThePerson) {
    OpenShop();
    const std::string crew = std::string(kPage) + "crewGroup/crew1";
    const int32_t person = At(crew)->GetComponent<shopCrewItem>()->peopleId;
    EXPECT_EQ(At(crew + "/avatar")->GetComponent<QuickIntMsgItem>()->msgData, person);
    TapAt(crew + "/avatar");
    ASSERT_TRUE(Shown(std::string(kRoot) + "peopleDetailGroup"));
    auto cfg = GameDesignHolder::Current().GetPeopleConfig(person);
    EXPECT_EQ(Label(std::string(kRoot) + "peopleDetailGroup/card/lb_name"), cfg->Name());
    EXPECT_TRUE(Player().iapOrders.Count() == 0) << "a preview buys nothing";
    TapAt(std::string(kRoot) + "peopleDetailGroup/bg");
    EXPECT_FALSE(Shown(std::string(kRoot) + "peopleDetailGroup"));
}

class ShopRecruitTest : public ShopItemsTest {
protected:
    void OpenRecruiting() {
        OpenShop();
        TapAt(std::string(kRoot) + "tabs/tab1");
        ASSERT_TRUE(Shown(std::string(kRecruit) + "lb_recruitTimes0"));
    }
};

// The recruiting tab: an advert recruit shows the progress, then the card; hiring twice hires once.
TEST_F(ShopRecruitTest, ShopFrameAdvertRecruitHiresOnceAndUsesTheDaysAllowance) {
    Player().timeslLeftForAdv2Recruit0 = 2;
    OpenRecruiting();
    EXPECT_EQ(Label(std::string(kRecruit) + "lb_recruitTimes0"), "2/2");
    EXPECT_EQ(ShopFrame::Instance->startPageIndex, 1);
    TapAt(std::string(kRecruit) + "btn_recruit0");
    EXPECT_EQ(ShopFrame::Instance->recruitStaffQuality, 0);
    // The advert's reward, as the advert service hands it to the open shop.
    ShopFrame::OnAdv2RecruitDone();
    Pump();
    const int32_t id = ShopFrame::Instance->RecruitResultPeopleId();
    ASSERT_NE(id, 0);
    EXPECT_EQ(Player().timeslLeftForAdv2Recruit0, 1);
    EXPECT_EQ(Label(std::string(kRecruit) + "lb_recruitTimes0"), "1/2");
    EXPECT_TRUE(Shown(std::string(kRoot) + "recruitResultGroup/inProgress"));
    EXPECT_FALSE(Shown(std::string(kRoot) + "recruitResultGroup/card"));
    Wait(3.2f);
    ASSERT_TRUE(Shown(std::string(kRoot) + "recruitResultGroup/card"));
    const auto staff = Company().allEmployees.Count();
    const int toasts = Toasts(Text("employDone"));
    DoubleTap(std::string(kRoot) + "recruitResultGroup/card/commonBtnGroup/btn_hire");
    EXPECT_TRUE(Lookup().IsEmployeeAlreadyRecruited(id));
    EXPECT_EQ(Company().allEmployees.Count(), staff + 1);
    EXPECT_FALSE(Shown(std::string(kRoot) + "recruitResultGroup"));
    EXPECT_EQ(Toasts(Text("employDone")), toasts + 1);
}

// Giving up asks first; confirming drops the recruit, whose allowance stays used.
TEST_F(ShopRecruitTest, ShopFrameGivingUpARecruitAsksAndKeepsTheAllowanceUsed) {
    Player().timeslLeftForAdv2Recruit1 = 1;
    OpenRecruiting();
    TapAt(std::string(kRecruit) + "recruitTimes1Group/btn_recruit1");
    ShopFrame::OnAdv2RecruitDone();
    Wait(3.2f);
    // A small company's card has no give-up button; the backdrop asks the same.
    TapAt(std::string(kRoot) + "recruitResultGroup/bg");
    ASSERT_TRUE(UITestUtil::CommonDialogOpen());
    UITestUtil::ConfirmCommon();
    Pump(3);
    EXPECT_EQ(ShopFrame::Instance->RecruitResultPeopleId(), 0);
    EXPECT_FALSE(Shown(std::string(kRoot) + "recruitResultGroup"));
    EXPECT_EQ(Player().timeslLeftForAdv2Recruit1, 0);
    // Nothing pending: hiring does nothing.
    const auto staff = Company().allEmployees.Count();
    Send("HireStaffMsg");
    EXPECT_EQ(Company().allEmployees.Count(), staff);
}

// The elite recruit: shown from company level 3, unlocked by five adverts today.
TEST_F(ShopRecruitTest, ShopFrameEliteRecruitNeedsLevelThreeAndFiveAdvertsToday) {
    struct Case {
        int32_t level, adverts;
        bool shown, masked;
    };
    const std::string group = std::string(kRecruit) + "recruitTimes2Group";
    for (const Case& c : std::vector<Case>{{2, 9, false, false}, {3, 4, true, true}, {3, 5, true, false}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.adverts));
        Company().currentLevel = c.level;
        Player().advTimesToday = c.adverts;
        Player().timeslLeftForAdv2Recruit2 = 1;
        OpenRecruiting();
        EXPECT_EQ(Shown(group), c.shown);
        if (c.shown) {
            EXPECT_EQ(Shown(group + "/recruit2Mask"), c.masked);
            EXPECT_EQ(Label(group + "/lb_recruitTimes2"),
                      c.masked ? LocalizationLabels::Format("adv2EliteResumeCondition", "1") : "1/1");
        }
        TapAt(std::string(kRoot) + "btn_close");
    }
    // Four adverts: the request names the one missing and changes nothing.
    Company().currentLevel = 3;
    Player().advTimesToday = 4;
    OpenRecruiting();
    const std::string condition = LocalizationLabels::Format("adv2EliteResumeCondition", "1");
    const int conditionToasts = Toasts(condition);
    Send("Try2GetResumeMsg", 2);
    EXPECT_EQ(Toasts(condition), conditionToasts + 1);
    EXPECT_EQ(Player().timeslLeftForAdv2Recruit2, 1);
    // No allowance left: refused.
    Player().timeslLeftForAdv2Recruit0 = 0;
    const int usedUp = Toasts(Text("timeUsedUp"));
    Send("Try2GetResumeMsg", 0);
    EXPECT_EQ(Toasts(Text("timeUsedUp")), usedUp + 1);
}

// The day's openings from the second to the sixth send their attribution event.
TEST_F(ShopItemsTest, ShopFrameCountsTheDaysOpeningsForAttribution) {
    OpenShop();
    auto sent = [] {
        std::vector<std::string> names;
        for (const auto& c : JavaBridge::Sent())
            if (c.function == "fbEvt" && c.map.count("event")) names.push_back(c.map.at("event"));
        return names;
    };
    JavaBridge::Reset();
    for (int i = 2; i <= 7; ++i) ReopenShop();
    EXPECT_EQ(sent(),
              (std::vector<std::string>{"open_shop_2", "open_shop_3", "open_shop_4", "open_shop_5", "open_shop_6"}));
    EXPECT_EQ(engine::Prefs::Current().GetInt("today_openshop_times"), 7);
}

// The diamond shop: the free diamonds, then the advert diamonds, which advert skipping grants at once.
TEST_F(ShopItemsTest, ShopManaFrameFreeDiamondsThenTheAdvertGrant) {
    OpenAirport();
    Gui().Active(GUIFrameID::ShopManaFrame);
    Pump(3);
    ASSERT_TRUE(IsOpen(GUIFrameID::ShopManaFrame));
    EXPECT_EQ(Label("shopManaUI(Clone)/diamondGroup/diamond0/lb_name"), "50");
    auto& v = Player();
    v.mana = 0;
    v.bTodayFreeManaGot = false;
    v.timesLeftForAdv2Mana = 5;
    v.bSkipAdv = true;
    v.lastRewardAd4DiamondPlayTick = -3600LL * 10'000'000LL;  // the last diamond advert long ago
    TapAt("shopManaUI(Clone)/btn_freeMana");
    EXPECT_EQ(v.mana, GameConfig::manaGotFromAdv);
    EXPECT_TRUE(v.bTodayFreeManaGot);
    const int32_t adverts = v.advTimesToday;
    TapAt("shopManaUI(Clone)/btn_freeMana");
    EXPECT_EQ(v.mana, GameConfig::manaGotFromAdv + GameConfig::manaGotFromAdvIAP);
    EXPECT_EQ(v.timesLeftForAdv2Mana, 4);
    EXPECT_EQ(v.advTimesToday, adverts) << "no advert was watched";
    // Cool-down running now.
    const int notRecover = Toasts(Text("notRecover"));
    TapAt("shopManaUI(Clone)/btn_freeMana");
    EXPECT_EQ(Toasts(Text("notRecover")), notRecover + 1);
    // A diamond slot buys its pack; the close button closes the window.
    TapAt("shopManaUI(Clone)/diamondGroup/diamond2");
    ASSERT_TRUE(LastOrder());
    EXPECT_EQ(LastOrder()->productId.str(), "diamondpacka_006");
    TapAt("shopManaUI(Clone)/btn_close");
    EXPECT_FALSE(IsOpen(GUIFrameID::ShopManaFrame));
}

// The purchase shop has no template; its handlers still act on the catalogue.
TEST_F(ShopItemsTest, IAPShopFrameBuysKnownProductsAndNamesAnUnknownOne) {
    IAPShopFrame* f = IAPShopFrame::instance;
    ASSERT_TRUE(f);
    f->active = true;
    Send("BuyItemMsg", 0, "nonsense");
    EXPECT_EQ(Toasts("无效的商品代码"), 1);
    EXPECT_FALSE(f->bBuyAnything);
    const auto orders = Player().iapOrders.Count();
    Send("BuyItemMsg", 0, "vipa_001");
    Send("BuyItemMsg", 0, "vipa_001");
    EXPECT_EQ(Player().iapOrders.Count(), orders + 1) << "a double tap buys once";
    EXPECT_TRUE(f->bBuyAnything);
    f->active = false;
    Send("BuyItemMsg", 0, "diamondpacka_001");
    EXPECT_EQ(Player().iapOrders.Count(), orders + 1) << "closed, it ignores its messages";
}

// Each goods slot shows its price list entry and what the player owns of it, refreshed after a purchase.
TEST_F(ShopItemsTest, ShopFrameGoodsSlotsShowPriceCountAndOwned) {
    struct Case {
        int type;
        const char* price;
        const char* count;
    };
    Player().recoverSteminaDrink = 3;
    OpenShop();
    for (const Case& c : std::vector<Case>{
             {1, "20", "X4"}, {2, "20", "X4"}, {3, "10", "X10"}, {4, "10", "X40"}, {5, "10", "X2"}, {6, "15", "X1"}}) {
        const std::string slot = std::string(kPage) + "itemGroup/item" + std::to_string(c.type) + "/";
        EXPECT_EQ(Label(slot + "lb_itemPrice"), c.price) << c.type;
        EXPECT_EQ(Label(slot + "lb_itemCount"), c.count) << c.type;
    }
    const std::string drinks = std::string(kPage) + "itemGroup/item3/lb_itemCountOwn";
    EXPECT_EQ(Label(drinks), Text("nowHave") + "3");
    Player().mana = 10;
    TapAt(std::string(kPage) + "itemGroup/item3");
    EXPECT_EQ(Player().mana, 0);
    EXPECT_EQ(Label(drinks), Text("nowHave") + "13");
}

// A caller's request to show the items group scrolls the goods page once, at that opening only.
TEST_F(ShopItemsTest, ShopFrameScrollsToTheItemsGroupOnceWhenAsked) {
    auto pageY = [this] { return At(std::string(kRoot) + "tagPages/page0")->transform()->localPosition().y; };
    ShopFrame::Instance->bShowItemGroupAtStart = true;
    OpenShop();
    EXPECT_FLOAT_EQ(pageY(), 508.0f);
    EXPECT_FALSE(ShopFrame::Instance->bShowItemGroupAtStart);
    ShopFrame::Refresh();  // as a store grant refreshes the open shop
    EXPECT_FLOAT_EQ(pageY(), 508.0f);
    ReopenShop();
    EXPECT_FLOAT_EQ(pageY(), 0.0f);
}

// Closing the purchase shop without buying hands over to the main screen's advert offer.
TEST_F(ShopItemsTest, IAPShopFrameClosingWithoutAPurchaseAsksForTheAdvertOffer) {
    int offers = 0;
    auto* msgs = Gui().GUIMsgMgr();
    msgs->RegisterHandler(SysUtil::StringToHash("ClickAdvBtn1Msg"),
                          GUIMsgHandler{this, "probe", [&](GUIMsg&) { ++offers; }});
    IAPShopFrame* f = IAPShopFrame::instance;
    for (bool bought : {false, true}) {
        f->active = true;
        f->bBuyAnything = bought;
        IAPShopFrame::startPageIndex = 1;
        f->DeActive();
        Pump();
        EXPECT_EQ(IAPShopFrame::startPageIndex, 0);
    }
    EXPECT_EQ(offers, 1) << "only the closing without a purchase";
    msgs->UnRegisterHandler(SysUtil::StringToHash("ClickAdvBtn1Msg"), GUIMsgHandler{this, "probe", [](GUIMsg&) {}});
}

// A product's reward entry: the catalogue's currencies by their own icons; a tap sends its message only when it has one.
TEST_F(ShopItemsTest, RewardItemInListIconsAndItsMessage) {
    engine::GameObject* go = engine::TemplateLibrary::Instantiate("UI/rewardItemInList", UITestUtil::UIRootObject());
    ASSERT_TRUE(go);
    auto* entry = go->GetComponent<RewardItemInList>();
    ASSERT_TRUE(entry);
    Pump();
    for (auto [type, icon] : std::vector<std::pair<int, std::string>>{{1, "money"}, {2, "diamond"}}) {
        entry->Init(type, 50);
        EXPECT_EQ(entry->sp_icon->spriteName, icon);
        EXPECT_EQ(entry->lb_count->text(), "50");
    }
    int sent = 0, value = 0;
    auto* msgs = Gui().GUIMsgMgr();
    const int id = SysUtil::StringToHash("ProbeRewardMsg");
    msgs->RegisterHandler(id, GUIMsgHandler{this, "probe", [&](GUIMsg& m) {
                                                ++sent;
                                                value = dynamic_cast<QuickParamMsg&>(m)._int;
                                            }});
    for (const char* name : {"", "P", "ProbeRewardMsg"}) {
        entry->msgName = name;
        engine::UICamera::TapObject(go);
        Pump();
        Wait(0.5f);
    }
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(value, 2);
    msgs->UnRegisterHandler(id, GUIMsgHandler{this, "probe", [](GUIMsg&) {}});
}

// Entries that are no quantity: a crew member shows who (portrait and name), never the
// person's id as a count; the VIP membership and the end of adverts show their own
// pictures and names; a quantity keeps its count and no name.
TEST_F(ShopItemsTest, RewardItemInListShowsACrewMemberByPortraitAndNameAndTheUnlocksByTheirNames) {
    engine::GameObject* go = engine::TemplateLibrary::Instantiate("UI/rewardItemInList", UITestUtil::UIRootObject());
    ASSERT_TRUE(go);
    auto* entry = go->GetComponent<RewardItemInList>();
    ASSERT_TRUE(entry);
    Pump();
    const auto person = App::Game()->GDHolder()->GetPeopleConfig(12001);
    ASSERT_TRUE(person);
    struct Case {
        int32_t type, count;
        std::string icon, name, countText;
    };
    const Case cases[] = {
        {19, 12001, "staff_12001", Text("pName_12001"), ""},
        {19, 11059, "staff_11059", Text("pName_11059"), ""},
        // Nobody the tables know: a crew member in general.
        {19, 1, "staff_0", Text("rewardName_19"), ""},
        {98, 1, "vip", Text("rewardName_98"), "1"},
        {99, 1, "noAd", Text("rewardName_99"), "1"},
        {5, 100, "trainbook2", "", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        entry->lb_name->SetText("");
        entry->Init(c.type, c.count);
        EXPECT_EQ(entry->sp_icon->spriteName, c.icon);
        EXPECT_EQ(entry->lb_name->text(), c.name);
        EXPECT_EQ(entry->lb_count->text(), c.countText);
        EXPECT_NE(entry->lb_name->text(), "rewardName_19") << "every name is a text of the table";
    }
    EXPECT_NE(Text("pName_12001"), Text("pName_11059"));
    EXPECT_NE(Text("rewardName_98"), "rewardName_98");
}
