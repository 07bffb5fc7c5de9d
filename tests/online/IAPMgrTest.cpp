/*
 * Buys products through the desktop store and follows each order from the purchase command to the
 * grant, the refusal or the wait. Buying sends a command with an order id, the store's answer
 * comes as a message in a later frame, and the grant is then marked on the order kept in the
 * player's data. That mark is what stops a second grant, even after saving and loading. Tests
 * therefore play some frames after a purchase, or post a message of their own, before they look at
 * the player's balance, staff or records.
 */
#include "support/ScreenRecorder.h"
#include "support/PlatformTestApp.h"
#include "support/UITestUtil.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "online/RateInStoreMgr.h"
#include "model/PBIAPOrder.h"
#include "save/SaveSerializer.h"
#include "screens/activity/Commersial2Frame.h"
#include "screens/main/ShopFrame.h"

#include <nlohmann/json.hpp>

namespace {
// Brings the game to a state where the store has already answered with its prices, then clears the
// records, so a test sees only what it sets off itself.
class IAPMgrTest : public PlatformTestApp {
protected:
    void SetUp() override {
        PlatformTestApp::SetUp();
        EnterState(5);
        Play(0.1f);  // the store's price answer
        ShopFrame::currentCrew2Buy = 0;
        ClearRecords();
    }
    // The order id of the last purchase sent to the store.
    static std::string LastOrderId() {
        // Searches from the newest command back, so other commands sent after the purchase do not
        // matter. The function name has to match the sent one letter for letter. With no purchase
        // sent the result is empty.
        for (auto it = JavaBridge::Sent().rbegin(); it != JavaBridge::Sent().rend(); ++it)
            if (it->function == "PurhaseWithJava") return it->map.at("setProductOrderId");
        return "";
    }
    // Posts a message as the Android side would, stamped with the current frame, and plays on long
    // enough for it to be handled.
    void Deliver(const nlohmann::json& message) {
        platform::AndroidSide::Shared().Post(message.dump(), engine::Time::frameCount);
        Play(0.05f);
    }
    // Looks the player up on each call, so after a test swaps in a loaded player it gives the new
    // one.
    auto& u() { return *fields().viewUser; }
    static std::string LastShownText(const std::string& kind) {
        if (kind == "toast") {
            auto t = UITestUtil::Toasts();
            return t.empty() ? "" : t.back();
        }
        // An open common dialog is found by asking for it, while another kind is taken as the
        // dialog's own name.
        return UITestUtil::DialogText(kind == "commonDialog" ? UITestUtil::OpenCommonDialog() : kind);
    }
};
}  // namespace

TEST_F(IAPMgrTest, CatalogueAndPriceListsWithTheStoresLocalPrices) {
    ASSERT_EQ(iap().items.size(), 20u);
    auto p7001 = iap().GetPurchaseItemByItemId(7001);
    EXPECT_EQ(p7001->productId, "diamondpacka_001");
    EXPECT_EQ(p7001->priceString, "$0.99") << "the desktop store answered in dollars";
    EXPECT_FLOAT_EQ(p7001->localizedPrice, 0.99f);
    EXPECT_EQ(iap().GetPurchaseItemByItemId(7016)->localizedCurrency, "USD") << "set by the store's answer";
    // An id without an entry gives null, so callers have to check before they use the item.
    EXPECT_EQ(iap().GetItemCostDiamond(7), nullptr);
    EXPECT_EQ(iap().GetItemCostDiamond(4)->count, 40);
    EXPECT_EQ(iap().GetMoneyItem(3), nullptr);
    EXPECT_EQ(iap().GetMoneyItem(2)->price, 100);
    // A store answer in another currency, with one product the catalogue lacks.
    iap().RefreshItemPrice({"vipa_001", "nosuch"}, {"4,59 €"}, {"EUR"}, {"4590000"});
    EXPECT_EQ(iap().GetPurchaseItemById("vipa_001")->priceString, "4,59 €");
    // The last list gives the price in millionths: 4590000 / 1000000 = 4.59. The unknown product
    // in the same answer must not keep the known one from being updated.
    EXPECT_FLOAT_EQ(iap().GetPurchaseItemById("vipa_001")->localizedPrice, 4.59f);
}

// Buying through the desktop store: the grant follows the store's success, once.
TEST_F(IAPMgrTest, PurchasesGrantTheirProductOnceThroughTheStore) {
    // The observed value is read before and after the purchase, so each row states a change and
    // does not depend on what earlier rows granted.
    struct Case {
        const char* productId;
        std::function<int64_t()> observe;
        int64_t delta;
    };
    auto& c = company();
    const Case cases[] = {
        {"diamondpacka_005", [&] { return int64_t{u().mana}; }, 350 + 70},  // the first diamond pack's bonus
        {"diamondpacka_005", [&] { return int64_t{u().mana}; }, 350},
        {"itempacka_001", [&] { return c.Cash(); }, 10000},
        {"skipadva_001", [&] { return int64_t{u().bSkipAdv}; }, 1},
        {"eventpacka_001", [] { return int64_t{ScreenRecorder::Count("Commersial2Frame::ticketsBought")}; }, 30},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.productId);
        const int64_t before = k.observe();
        iap().Buy(k.productId);
        // Buying only sends the command; a grant made inside the call would show here.
        EXPECT_EQ(k.observe(), before) << "nothing before the store answers";
        Play(0.1f);
        EXPECT_EQ(k.observe() - before, k.delta);
        auto order = u().FindIAPOrder(LastOrderId());
        ASSERT_TRUE(order);
        EXPECT_TRUE(order->bGranted);
    }
    // The counts cover the whole table: five rows make five purchases, and two of them are the
    // same diamond pack.
    EXPECT_EQ(u().iapTimes, 5);
    EXPECT_EQ(u().GetPurchaseItemBoughtTimes("diamondpacka_005"), 2);
    std::vector<std::string> perDay;
    for (const auto& e : FbEvents())
        if (e.rfind("purch_day_", 0) == 0) perDay.push_back(e);
    // Five purchases leave events for the second, third and fourth alone; the first and the fifth
    // add none of this kind.
    EXPECT_EQ(perDay, (std::vector<std::string>{"purch_day_2", "purch_day_3", "purch_day_4"}));
    EXPECT_EQ(iap().currentProduct2Buy, nullptr);
}

// Grants are keyed by order id: a repeated success, another product's id or a lost order grant nothing,
// also after the player file was written and read back.
TEST_F(IAPMgrTest, AnOrderIsGrantedOnceAcrossASaveAndLoadAndOnlyForItsProduct) {
    // Both purchases are in flight before any frame runs, so the two answers have to find their
    // products by order id and not by the latest purchase.
    iap().Buy("diamondpacka_001");
    const std::string orderId = LastOrderId();
    iap().Buy("diamondpacka_009");  // a later purchase in flight does not change what the first one grants
    const std::string bigOrder = LastOrderId();
    Play(0.1f);
    const int32_t mana = u().mana;
    // Each order counts once, 60 and 15000, which makes 15060.
    EXPECT_EQ(mana, 60 + 15000);

    std::string bytes;
    ASSERT_TRUE(SaveSerializer::Serialize(fields().viewUser, bytes));
    std::shared_ptr<PBViewUser> loaded;
    ASSERT_TRUE(SaveSerializer::Deserialize(bytes, loaded));
    fields().viewUser = loaded;
    // The new manager knows nothing of the earlier purchases, so a repeat can be recognised only
    // from the orders in the loaded player.
    game().purchaseMgr = std::make_unique<IAPMgr>();  // a restart: a fresh catalogue
    iap().Initialize();
    Play(0.1f);

    engine::LogCapture log;
    // The same order id and product as the first purchase, as if the store reported its success
    // again.
    const nlohmann::json again = {{"function", "onPurchaseSuccessCallback"},
                                  {"orderId", orderId},
                                  {"orderNo", "DSK.1"},
                                  {"goodsId", "diamondpacka_001"},
                                  {"extraParams", "diamondpacka_001"}};
    Deliver(again);
    EXPECT_EQ(u().mana, mana);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "granted before"));

    // The store's own answer is put off far beyond the frames played here, so the order stays open
    // and only the messages posted below can act on it.
    Set("store_purchase", "pending");
    Set("store_pending_seconds", "1000");
    iap().Buy("diamondpacka_001");
    const std::string open = LastOrderId();
    Deliver({{"function", "onPurchaseSuccessCallback"},
             {"orderId", open},
             {"orderNo", "x"},
             {"goodsId", "diamondpacka_009"}});
    EXPECT_EQ(u().mana, mana) << "the store names another product than the order";
    Deliver({{"function", "onPurchaseSuccessCallback"},
             {"orderId", "nosuch"},
             {"orderNo", "x"},
             {"goodsId", "diamondpacka_001"}});
    EXPECT_EQ(u().mana, mana);
    // The mismatch leaves the order ungranted, so it is not used up by the wrong message.
    EXPECT_FALSE(u().FindIAPOrder(open)->bGranted);
    EXPECT_TRUE(u().FindIAPOrder(bigOrder)->bGranted);
}

// The crew product hires the person chosen when it was bought, also once the shop has closed.
TEST_F(IAPMgrTest, TheCrewProductCarriesItsPersonInTheOrder) {
    const int32_t person = 12058;
    // The person must not be on the staff yet, or finding them later would prove nothing.
    ASSERT_EQ(lookup().GetEmployeeByPeopleId(person), nullptr);
    ShopFrame::currentCrew2Buy = person;
    iap().Buy("itempacka_006");
    // Cleared before any frame is played, so the hire can only take the person from the order.
    ShopFrame::currentCrew2Buy = 0;  // the shop closed and forgot its choice
    Play(0.1f);
    EXPECT_NE(lookup().GetEmployeeByPeopleId(person), nullptr);
    EXPECT_EQ(u().GetPurchaseItemBoughtTimes("itempacka_006"), 1);
    // Nobody chosen: counted, nobody hired.
    const auto staff = company().allEmployees.size();
    iap().Buy("itempacka_006");
    Play(0.1f);
    EXPECT_EQ(company().allEmployees.size(), staff);
    EXPECT_EQ(u().GetPurchaseItemBoughtTimes("itempacka_006"), 2);
}

// With no current pack the 50 diamonds still arrive, and the staff stays as it was. The grant must
// cope with the missing pack and not stop at it.
TEST_F(IAPMgrTest, TheTimeLimitedPackWithoutACurrentPackStillGrantsTheRest) {
    fields().timeLimitPacks.SetNull();
    const int32_t mana = u().mana;
    const auto staff = company().allEmployees.size();
    iap().Buy("timelimitpacka_001");
    Play(0.1f);
    EXPECT_EQ(u().mana, mana + 50);
    EXPECT_EQ(company().allEmployees.size(), staff);
}

// The store's failure paths: nothing granted, the counters and events of a failure, a pending purchase later.
TEST_F(IAPMgrTest, StoreFailuresCancelRefusedAndPending) {
    // Both outcomes are a failure to the player: the balance stays and a dialog tells of it. The
    // dialog is cleared so that the second round cannot pass on the first one's text.
    for (const char* outcome : {"cancel", "refused"}) {
        SCOPED_TRACE(outcome);
        Set("store_purchase", outcome);
        const int32_t mana = u().mana;
        iap().Buy("diamondpacka_001");
        Play(0.1f);
        EXPECT_EQ(u().mana, mana);
        EXPECT_NE(LastShownText("commonDialog").find("OnPurchaseValidateFailedFromJava"), std::string::npos);
        UITestUtil::ResetUI();
    }
    // The stored count and the numbered events must agree: two failures give 2, and one event each
    // for 1 and 2.
    EXPECT_EQ(engine::Prefs::Current().GetInt("firstday_purchasefail_times"), 2);
    EXPECT_EQ(FbEvents(), (std::vector<std::string>{"0day_purchasefail_1", "0day_purchasefail_2"}));
    ASSERT_TRUE(EventRecorder::Last("recharge_fail"));

    Set("store_purchase", "pending");
    Set("store_pending_seconds", "5");
    const int32_t mana = u().mana;
    iap().Buy("diamondpacka_001");
    // The answer is due after 5 seconds. At 4.0 nothing may have been granted, and at 4.0 + 1.5 =
    // 5.5 the 60 diamonds must be there.
    Play(4.0f);
    EXPECT_EQ(u().mana, mana);
    Play(1.5f);
    EXPECT_EQ(u().mana, mana + 60);
}

TEST_F(IAPMgrTest, AFailureWithNoPurchaseInFlightIsGuarded) {
    engine::LogCapture log;
    // No purchase was made in this test, so the failure has no product to report on: a warning is
    // logged and no failure event is recorded.
    Deliver({{"function", "onPurchaseFailedCallback"}, {"orderId", "nosuch"}, {"orderNo", ""}, {"errorMessage", "x"}});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no purchase in flight"));
    EXPECT_EQ(EventRecorder::Last("recharge_fail"), nullptr);
}

// Neither the purchase record nor its signature reaches the log or the events file.
TEST_F(IAPMgrTest, SignatureAndPurchaseDataAreNeverLogged) {
    // The capture starts before the purchase, so the lines logged while it is sent are searched
    // too.
    engine::LogCapture log;
    iap().Buy("vipa_001");
    Play(0.1f);
    // Shows that the purchase went through; if it had not, the searches below would succeed
    // without having tested anything.
    ASSERT_EQ(u().VipLevel, 1);
    ASSERT_TRUE(EventRecorder::Last("recharge_success"));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("purchaseToken"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("developerPayload"), std::string::npos) << line.text;
    }
    for (const auto& e : EventRecorder::Events())
        EXPECT_EQ(EventRecorder::ToJsonLine(e).find("purchaseToken"), std::string::npos);
}

TEST(RateInStoreMgr, RequestRateSendsTheRatingCommand) {
    engine::Engine eng;  // the commands kept are the run's
    JavaBridge::Reset();
    // The command is expected at once, with no frames played. The list is emptied before and
    // after, so the count of 1 belongs to this call and nothing is left for other tests.
    RateInStoreMgr::GetInstance()->RequestRate();
    ASSERT_EQ(JavaBridge::Sent().size(), 1u);
    EXPECT_EQ(JavaBridge::Sent()[0].function, "requestStoreRate");
    EXPECT_EQ(JavaBridge::Sent()[0].map, (JavaBridge::StringMap{{"id", "0"}}));
    JavaBridge::Reset();
}
