/*
 * Sells the real-money products: a fixed table becomes the catalogue, the store's localized prices
 * are laid over it, and a purchase runs from order to reward. Initialize must come first, since
 * the product lookups search the catalogue it fills. Buy records an order with the current user,
 * saves it and passes the purchase to the Java side, whose replies come back through the FromJava
 * methods. Rewards are paid only on a validated success whose order exists, is not yet granted and
 * names the same product. The Google success report grants nothing; it feeds attribution,
 * analytics and the user's purchase total.
 */
#include "online/IAPMgr.h"
#include "online/OnlineListener.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/NPCDialog.h"
#include "design/PeopleConfig.h"
#include "gui/UIUtil.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBIAPOrder.h"
#include "model/Reward.h"
#include "online/AnalyticsUtil.h"
#include "online/AttributionUtil.h"
#include "online/JavaBridge.h"
#include "save/SaveLoadMgr.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>

namespace {
// Each caller here tests the result for null before using it.
std::shared_ptr<DataSysUser> User() { return CurrentUserDataSys(); }
// Uses the app's string table when the app exists and the current StringResMgr otherwise, so texts
// also resolve without an App.
std::string Text(const std::string& key) {
    auto* strings = App::Instance() ? App::StringResCtrl() : nullptr;
    return strings ? strings->GetMutiText(key) : StringResMgr::Current().GetMutiText(key);
}
// Falls back to slot 0 when there is no game.
int32_t SaveSlot() {
    Game* game = App::Game();
    return game ? game->currentSaveSlotId : 0;
}
// Each event goes out twice under the same name: to AttributionUtil and, as "fbEvt", to the Java
// side.
void SendAttribution(const std::string& name) {
    AttributionUtil::SendEvent(name);
    JavaBridge::Send("fbEvt", {{"event", name}});
}
// The price as the store lists it: "0.99".
std::string PriceText(float price) {
    // Two fixed decimals hide the float's rounding error: 0.99f widened to double is not exactly
    // 0.99, yet prints as "0.99".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(price));
    return buf;
}

// The "payment_num"/"is_first" pair: a diamond pack's diamonds and whether one was bought before.
void AddPaymentNum(const IAPMgr::PurchaseItemInfo& item, AnalyticsUtil::Props& props) {
    if (item.bOnlyDiamond) {
        auto u = User();
        // The count comes from the first reward only, so a diamond pack must list its diamonds
        // first: product 7002 reports 350. An empty list or a null first reward reports 0.
        const int64_t n = item.items.empty() || !item.items[0] ? 0 : item.items[0]->rewardCount;
        props.emplace_back("payment_num", n);
        props.emplace_back("is_first", static_cast<int64_t>(u && u->viewUser->AnyDiamondBought() ? 1 : 0));
    } else {
        // The blanks are part of the names the analytics receiver knows.
        props.emplace_back("payment_num   ", static_cast<int64_t>(1));
        props.emplace_back("is_first   ", static_cast<int64_t>(0));
    }
}

// One product as written in the table below. Each rewards pair is a reward type and a number whose
// meaning depends on the type: for types 1, 2 and 5 it is an amount, while for type 19 in a newbie
// pack it is the id of the person to hire. With usd false, BuildCatalogue sets neither localized
// currency nor localized price.
struct Row {
    int32_t id;
    const char* productId;
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> rewards;
    float price;
    bool onlyDiamond, onlyOnce, timeLimit, newbie, usd;
    const char* icon;
};
// The rows are built on the first call and shared afterwards. Ids and product ids must stay
// unique, because lookups return the first match and orders refer to products by product id. Names
// do repeat: 7014 and 7015 are both "iapItem_14".
const std::vector<Row>& Catalogue() {
    static const std::vector<Row> rows = {
        {7001, "diamondpacka_001", "iapItem_1", {{2, 50}}, 0.99f, true, false, false, false, true, "diamondPack1"},
        {7002, "diamondpacka_005", "iapItem_2", {{2, 350}}, 4.99f, true, false, false, false, true, "diamondPack2"},
        {7003, "diamondpacka_006", "iapItem_3", {{2, 2000}}, 19.99f, true, false, false, false, true, "diamondPack3"},
        {7004, "diamondpacka_007", "iapItem_4", {{2, 3300}}, 29.99f, true, false, false, false, true, "diamondPack4"},
        {7005, "diamondpacka_008", "iapItem_5", {{2, 6400}}, 49.99f, true, false, false, false, true, "diamondPack5"},
        {7006, "diamondpacka_009", "iapItem_6", {{2, 15000}}, 99.99f, true, false, false, false, true, "diamondPack6"},
        {7007, "skipadva_001", "iapItem_7", {{99, 1}}, 9.99f, false, true, false, false, true, "noAd"},
        {7008,
         "itempacka_001",
         "iapItem_8",
         {{1, 10000}, {2, 50}, {5, 100}},
         0.99f,
         false,
         true,
         false,
         true,
         true,
         "giftbox"},
        {7009, "vipa_001", "iapItem_9", {{98, 1}}, 4.99f, false, true, false, false, true, "noAd"},
        {7010,
         "timelimitpacka_001",
         "iapItem_10",
         {{2, 50}, {1, 1000}, {19, 12001}},
         1.99f,
         false,
         false,
         true,
         false,
         true,
         "giftbox"},
        {7011, "itempacka_002", "iapItem_11", {{19, 12058}}, 0.99f, false, true, false, true, true, "giftbox"},
        {7012, "itempacka_003", "iapItem_13", {{19, 11059}}, 0.99f, false, true, false, true, true, "giftbox"},
        {7013, "manaboxpacka0", "iapItem_12", {{2, 600}}, 4.99f, false, true, false, true, true, "giftbox"},
        {7014, "itempacka_004", "iapItem_14", {{19, 12064}}, 4.99f, false, true, false, true, true, "giftbox"},
        {7015, "itempacka_005", "iapItem_14", {{19, 11064}}, 4.99f, false, true, false, true, true, "giftbox"},
        {7016, "vipa_off0", "iapItem_9", {{98, 1}}, 2.99f, false, true, false, false, false, "vip"},
        {7017, "skipadva_off0", "iapItem_7", {{99, 1}}, 4.99f, false, true, false, false, false, "noAd"},
        {7018, "eventpacka_002", "lotteryPack1", {{1102, 200}}, 4.99f, false, false, false, false, false, "noAd"},
        {7019, "eventpacka_001", "lotteryPack2", {{1102, 30}}, 0.99f, false, false, false, false, false, "noAd"},
        {7020, "itempacka_006", "iapItem_13", {{19, 1}}, 4.99f, false, false, false, false, false, "noAd"},
    };
    return rows;
}

// Hires a person the design tables know, with the new person's thank-you line.
bool Hire(DataSysUser& u, int32_t peopleId) {
    // Any missing link (no game, no design tables, no such person) ends in the same warning and
    // false, and past that check gd is known to be non-null.
    Game* game = App::Game();
    auto* gd = game ? game->GDHolder() : nullptr;
    auto person = gd ? gd->GetPeopleConfig(peopleId) : nullptr;
    if (!person) {
        engine::Log::Warning("purchase: person {} is not in the design tables; not hired", peopleId);
        return false;
    }
    // A refusal by the user data returns false before the thank-you line, so only a person really
    // added speaks. A missing line does not undo the hire: the result is still true.
    if (!u.AddNewEmployee(peopleId)) return false;
    if (auto line = gd->GetRandomNPCDialog(person->type, 1)) UIUtil::ShowNPCDialog(Text(line->text), peopleId, nullptr);
    return true;
}
}  // namespace

// A filled catalogue makes further calls do nothing, which keeps products from being listed twice.
// The store query comes last because it sends the product ids BuildCatalogue has just added.
void IAPMgr::Initialize() {
    if (!items.empty()) return;
    itemsCostDiamonds = {{trainBook1, 4, 20}, {trainBook2, 4, 20}, {steminaDrink, 10, 10},
                         {dice, 40, 10},      {remoteDice, 2, 10}, {saveTimeCard, 1, 15}};
    moneyItemsCostDiamonds = {{1, 0, 10}, {5, 0, 50}, {10, 0, 100}};
    BuildCatalogue();
    QueryGoogleSKU();
}

// Turns each table row into a shared item with its own Reward objects, in table order. Later
// changes to an item, such as a store price or the 7013 reward, therefore touch the item and not
// the table.
void IAPMgr::BuildCatalogue() {
    for (const auto& r : Catalogue()) {
        auto p = std::make_shared<PurchaseItemInfo>();
        p->id = r.id;
        p->productId = r.productId;
        p->itemName = r.name;
        for (const auto& [type, count] : r.rewards) {
            auto rw = Reward::New();
            rw->rewardType = type;
            rw->rewardCount = count;
            p->items.push_back(rw);
        }
        p->itemPrice = r.price;
        p->bOnlyDiamond = r.onlyDiamond;
        p->bOnlyOnce = r.onlyOnce;
        // A provisional price such as "$0.99", shown until RefreshItemPrice puts the store's own
        // text in its place.
        p->priceString = std::string("$").append(PriceText(r.price));
        p->iconResName = r.icon;
        p->bTimeLimit = r.timeLimit;
        p->bNewbie = r.newbie;
        if (r.usd) {
            p->localizedCurrency = "USD";
            p->localizedPrice = r.price;
        }
        items.push_back(std::move(p));
    }
}

// Any index outside the list gives null; with the three entries from Initialize, 0 to 2 are valid.
// The pointer refers into the vector, so it must not be kept across a change of that list.
const IAPMgr::ItemCostDiamond* IAPMgr::GetMoneyItem(int32_t idx) const {
    if (idx < 0 || idx >= static_cast<int32_t>(moneyItemsCostDiamonds.size())) return nullptr;
    return &moneyItemsCostDiamonds[static_cast<size_t>(idx)];
}

// Returns the first entry of that type, or null when none matches. The pointer refers into the
// list and shares its lifetime.
const IAPMgr::ItemCostDiamond* IAPMgr::GetItemCostDiamond(int32_t type) const {
    for (const auto& c : itemsCostDiamonds)
        if (c.type == type) return &c;
    return nullptr;
}

// Exact, case-sensitive match; null for an unknown id. The result is the catalogue's own item and
// not a copy, so a caller that writes to it changes what everyone else sees.
std::shared_ptr<IAPMgr::PurchaseItemInfo> IAPMgr::GetPurchaseItemById(const std::string& productId) const {
    for (const auto& p : items)
        if (p && p->productId == productId) return p;
    return nullptr;
}

std::shared_ptr<IAPMgr::PurchaseItemInfo> IAPMgr::GetPurchaseItemByItemId(int32_t id) const {
    for (const auto& p : items)
        if (p && p->id == id) return p;
    return nullptr;
}

// Names are not unique, so the earliest row wins: "iapItem_7" finds product 7007 and never 7017.
// Use the product id or the item id where the exact product matters.
std::shared_ptr<IAPMgr::PurchaseItemInfo> IAPMgr::GetPurchaseItemByName(const std::string& name) const {
    for (const auto& p : items)
        if (p && p->itemName == name) return p;
    return nullptr;
}

// One entry per product in catalogue order, so an index here matches the same index in
// GetProductItemNames.
std::vector<std::string> IAPMgr::GetProductItemPriceString() const {
    std::vector<std::string> out;
    for (const auto& p : items) out.push_back(p->priceString);
    return out;
}

std::vector<std::string> IAPMgr::GetProductItemNames() const {
    std::vector<std::string> out;
    for (const auto& p : items) out.push_back(p->itemName);
    return out;
}

// One entry per type 2 reward, not per product, so the indexes do not line up with the names or
// prices. Product 7007 has no diamonds and adds nothing, which puts the 50 of product 7008 at
// index 6 although the product itself is at index 7.
std::vector<int32_t> IAPMgr::GetProductItemDiamondCounts() const {
    std::vector<int32_t> out;
    for (const auto& p : items)
        for (const auto& r : p->items)
            if (r && r->rewardType == 2) out.push_back(r->rewardCount);
    return out;
}

// The product ids travel as the map's keys, each with the value "0".
void IAPMgr::QueryGoogleSKU() {
    JavaBridge::StringMap map;
    for (const auto& p : items) map[p->productId].assign(1, '0');
    JavaBridge::Send("queryGoogleSKU", map);
}

// The four lists are parallel: entry i of each describes the product in productList[i]. An unknown
// product is logged and skipped without stopping the rest. The table's itemPrice is left alone, so
// the dollar amounts sent to analytics stay the same whatever the store lists.
void IAPMgr::RefreshItemPrice(const std::vector<std::string>& productList, const std::vector<std::string>& priceList,
                              const std::vector<std::string>& currencyList, const std::vector<std::string>& amoutList) {
    for (size_t i = 0; i < productList.size(); ++i) {
        auto p = GetPurchaseItemById(productList[i]);
        if (!p) {
            engine::Log::Info("### RefreshItemPrice: error for {}", productList[i]);
            continue;
        }
        // A short list or an amount that is no integer leaves that part of the price as it was.
        if (i < priceList.size()) p->priceString = priceList[i];
        if (i < currencyList.size()) p->localizedCurrency = currencyList[i];
        // Amounts arrive in millionths of the currency unit: "4990000" becomes 4.99.
        int64_t micros = 0;
        if (i < amoutList.size()) {
            const std::string& a = amoutList[i];
            auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), micros);
            // Requiring the parse to end at the end of the text rejects partial numbers: "4.99"
            // would otherwise be read as 4. Empty text and values too large for 64 bits fail
            // through ec.
            if (ec == std::errc() && end == a.data() + a.size())
                p->localizedPrice = static_cast<float>(static_cast<double>(micros) / 1000000.0);
            else engine::Log::Warning("store price of {}: amount \"{}\" is not an integer", p->productId, a);
        }
    }
}

// Builds two digits each for year, month, day, hour, minute and second, then four digits from the
// ticks, an underscore and a random number. The remainder below 10000000 divided by 1000 gives 0
// to 9999, which fits the four digits. Two ids can still coincide, so Buy checks each against the
// user's orders.
std::string IAPMgr::GenUniOrderId() {
    const engine::DateTime now = engine::DateTime::Now();
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d%02d%02d%02d%02d%02d%04d_%d", now.Year() % 100, now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second(), static_cast<int>((now.Ticks() % 10000000) / 1000),
                  engine::Random::Shared().Range(1000, 9999));
    return buf;
}

void IAPMgr::Buy(const std::string& productId) {
    auto item = GetPurchaseItemById(productId);
    if (!item) {
        engine::Log::Error("purchase: unknown store product id \"{}\"", productId);
        return;
    }
    // Remembered for a failure report whose order cannot be found; a further Buy replaces it.
    currentProduct2Buy = item;
    auto u = User();
    std::string orderId = GenUniOrderId();
    if (u) {
        while (u->viewUser->FindIAPOrder(orderId)) orderId = GenUniOrderId();
        // The order keeps what the grant needs, so it grants the product bought, for the person chosen now.
        int32_t personId = 0;
        // Only a type 19 reward outside the time-limited and newbie packs needs a chosen person;
        // in the table that is product 7020. For other products personId stays 0.
        for (const auto& r : item->items)
            if (r && r->rewardType == 19 && !item->bTimeLimit && !item->bNewbie)
                personId = OnlineListener::Get().CrewToBuy();
        u->PlaceIAPOrder(orderId, productId, personId);
        // The order is saved before the store is asked, so a reply that arrives after a restart
        // can still find it.
        SaveLoadMgr::SaveUserData(SaveSlot());
    }
    // The store request carries the table's dollar price, not the localized one, and the product
    // id serves both as goods id and as extras.
    PurhaseWithJava(orderId, productId, item->itemName, PriceText(item->itemPrice), "USD", productId);

    AnalyticsUtil::Props props{{"pay_amount_local", static_cast<double>(item->localizedPrice)},
                               {"pay_dollorPrice", static_cast<double>(item->itemPrice)},
                               {"payment_name", Text(item->itemName)}};
    AddPaymentNum(*item, props);
    AnalyticsUtil::Track("recharge_click", std::move(props));
}

void IAPMgr::PurhaseWithJava(const std::string& setProductOrderId, const std::string& setGoodsId,
                             const std::string& setOrderSubject, const std::string& setAmount,
                             const std::string& setSuggestCurrency, const std::string& setExtrasParams) {
    // Without a user, charId is sent as an empty string, so the key is present in each request.
    auto u = User();
    JavaBridge::Send("PurhaseWithJava",
                     {{"setProductOrderId", setProductOrderId},
                      {"setGoodsId", setGoodsId},
                      {"setOrderSubject", setOrderSubject},
                      {"setAmount", setAmount},
                      {"setSuggestCurrency", setSuggestCurrency},
                      {"setExtrasParams", setExtrasParams},
                      {"charId", u ? u->charId.str() : std::string()}});
}

void IAPMgr::OnPurchaseValidateSuccessFromJava(const std::string& orderId, const std::string& orderNo,
                                               const std::string& goodsId, const std::string& /*extraParams*/) {
    // The busy overlay is closed first, so it goes away even when the order is then refused.
    UIUtil::CloseNetWorking();
    OnPurchaseValidateSuccess(orderId, orderNo, goodsId);
}

// Returns true only when this call paid the rewards. An unknown order, one already granted or a
// product other than the one ordered gives false and changes nothing, so a reply delivered twice
// for one order pays once.
bool IAPMgr::OnPurchaseValidateSuccess(const std::string& orderId, const std::string& /*orderNo*/,
                                       const std::string& goodsId) {
    auto u = User();
    auto order = u ? u->viewUser->FindIAPOrder(orderId) : nullptr;
    if (!order) {
        engine::Log::Info("@@@ OnPurchaseValidateSuccess, but currentPurchaseEA is NULL! (order {})", orderId);
        return false;
    }
    if (order->bGranted) {
        engine::Log::Warning("purchase: order {} was granted before; not granted again", orderId);
        return false;
    }
    if (order->productId.str() != goodsId) {
        engine::Log::Error("purchase: order {} was for {}, the store reports {}; nothing granted", orderId,
                           order->productId.str(), goodsId);
        return false;
    }
    // Marked before the grant, which saves the player file with the mark.
    u->MarkOrderGranted(*order);
    // Product and person come from the stored order, not from currentProduct2Buy, so the grant is
    // right even if another purchase was started meanwhile.
    BuyPurchaseItemDone(order->productId.str(), order->personId);
    // Cleared only if it is the product just granted; a different purchase still in flight stays
    // remembered.
    if (currentProduct2Buy && currentProduct2Buy->productId == goodsId) currentProduct2Buy.reset();
    return true;
}

// Pays the rewards of one product, then records the purchase, reports it and saves. It does not
// look at orders, so calling it twice pays twice; OnPurchaseValidateSuccess holds the check
// against that.
void IAPMgr::BuyPurchaseItemDone(const std::string& productId, int32_t personId) {
    auto item = GetPurchaseItemById(productId);
    auto u = User();
    if (!item || !u) return;
    const auto& v = *u->viewUser;
    ++grantsThisRun;

    const int32_t before = u->CountPurchaseToday();
    if (before >= 1 && before <= 3) SendAttribution("purch_day_" + std::to_string(v.purchaseTimesToday));
    OnlineListener::Get().PurchaseGrantStarts();
    // Product 7013 pays the mana box's current reward in place of the table's 600. This must
    // precede the loop, which reads the count, and it stays in the shared catalogue item until the
    // next such purchase.
    if (item->id == 7013 && !item->items.empty() && item->items[0])
        item->items[0]->rewardCount = u->GetManaBoxCurrentReward();

    // Read before any reward is paid and before RecordPurchase, so that this purchase cannot count
    // as an earlier one.
    const bool firstDiamondPack = item->bOnlyDiamond && !v.AnyDiamondBought();
    bool crewGranted = false;
    for (const auto& r : item->items) {
        if (!r) continue;
        const int32_t count = r->rewardCount;
        switch (r->rewardType) {
            case 1:
                u->TryAddMoney(count, GameConfig::CoinWay::cw_iap);
                UIUtil::ShowGetRewardVfx(1, count);
                break;
            case 2: {
                // The first diamond pack pays a fifth more, rounded down: product 7002 gives 350 +
                // 70 = 420. Mixed packs such as 7008 are not diamond-only and get no extra.
                const int32_t total = count + (firstDiamondPack ? count / 5 : 0);
                u->TryAddMana(total, GameConfig::ManaWay::mw_iap);
                UIUtil::ShowGetRewardVfx(2, total);
                break;
            }
            case 5:
                u->IncreaseEnergy(count, false);
                UIUtil::ShowGetRewardVfx(3, count);
                break;
            case 19:
                // The person to hire has three sources. A time-limited pack takes the current
                // pack's character, whatever number its table row holds; a newbie pack takes the
                // reward's number, 12058 for product 7011; any other product takes the person
                // stored with the order. If nobody can be hired, the loop still pays the product's
                // other rewards.
                if (item->bTimeLimit) {
                    auto pack = u->GetCurrentTimeLimitPack();
                    if (!pack)
                        engine::Log::Warning("purchase {}: no time-limited pack is current; nobody hired", productId);
                    else if (Hire(*u, pack->charactrId)) crewGranted = true;
                } else if (item->bNewbie) {
                    if (Hire(*u, count)) crewGranted = true;
                } else if (personId > 0) {
                    // The result is not noted in crewGranted, so a hire by choice does not by
                    // itself announce a change of the time-limited pack.
                    Hire(*u, personId);
                } else {
                    engine::Log::Warning("purchase {}: no person was chosen for the order; nobody hired", productId);
                }
                break;
            case 98:
                u->GrantPass(98);
                UIUtil::ShowUnlockNotification(98, 1);
                break;
            case 99:
                u->GrantPass(99);
                UIUtil::ShowUnlockNotification(99, 1);
                AnalyticsUtil::UserSet("is_passport_activate", true);
                break;
            // The listener gets the product id along with the count, so it can tell which pack the
            // tickets came from: 200 with 7018 or 30 with 7019.
            case 1102: OnlineListener::Get().TicketBought(count, item->id); break;
            default: break;
        }
    }
    u->RecordPurchase(productId, item->itemPrice);
    // A newbie pack announces the change even when it hired nobody, as 7013 does; a time-limited
    // pack does so only after a successful hire.
    if (item->bNewbie || crewGranted) OnlineListener::Get().TimeLimitPackChanged();

    AnalyticsUtil::UserAdd("iapMoney", item->itemPrice);
    AnalyticsUtil::UserAdd("iapTimes", 1);
    AnalyticsUtil::UserSetOnce("firstIAP", engine::DateTime::Now().ToString());
    // Sent after RecordPurchase, from which the total is read, and packed as JSON text because the
    // property holds two values.
    AnalyticsUtil::UserSet(
        "recharge",
        nlohmann::json{{"recharge_item", Text(item->itemName)}, {"recharge_total_number", v.iapTimes}}.dump());
    // Saving after the rewards and the purchase record puts both in the same file as the order's
    // granted mark; the listener is told only afterwards.
    SaveLoadMgr::SaveUserData(SaveSlot());
    OnlineListener::Get().PurchaseGranted();
}

// Shows the error, counts the failure and reports it. The order is neither removed nor marked, so
// a later success for the same order id can still be granted.
void IAPMgr::OnPurchaseValidateFailedFromJava(const std::string& orderId, const std::string& /*orderNo*/,
                                              const std::string& errorMessage) {
    UIUtil::CloseNetWorking();
    UIUtil::ShowCommonDialog("OnPurchaseValidateFailedFromJava " + errorMessage, nullptr);
    auto u = User();
    auto& prefs = engine::Prefs::Current();
    // No user counts as day 0, the first-day bracket.
    const int32_t day = u ? u->viewUser->loginDayz : 0;
    if (day == 0) {
        const int32_t n = prefs.GetInt("firstday_purchasefail_times") + 1;
        prefs.SetInt("firstday_purchasefail_times", n);
        // Failures go on being counted after the fifth but are no longer sent: the third sends
        // "0day_purchasefail_3", the sixth nothing.
        if (n <= 5) SendAttribution("0day_purchasefail_" + std::to_string(n));
    } else if (day >= 1 && day <= 6) {
        // Days 1 to 6 share one counter, which does not restart each day, and send at most ten
        // events. From day 7 on nothing is counted here, though the dialog and the analytics event
        // remain.
        const int32_t n = prefs.GetInt("sevenday_purchasefail_times") + 1;
        prefs.SetInt("sevenday_purchasefail_times", n);
        if (n <= 10) SendAttribution("7day_purchasefail_" + std::to_string(n));
    }
    // The failed order names its product; without one in flight there is nothing to describe.
    auto order = u ? u->viewUser->FindIAPOrder(orderId) : nullptr;
    // currentProduct2Buy stands in only when the order is unknown. An order whose product is no
    // longer in the catalogue gives null and ends at the warning below.
    auto item = order ? GetPurchaseItemById(order->productId.str()) : currentProduct2Buy;
    if (!item) {
        engine::Log::Warning("purchase failure for order {} with no purchase in flight", orderId);
        return;
    }
    AnalyticsUtil::Props props{{"pay_dollorPrice", static_cast<double>(item->itemPrice)},
                               {"pay_amount_local", static_cast<double>(item->localizedPrice)},
                               {"payment_name", Text(item->itemName)}};
    AddPaymentNum(*item, props);
    props.emplace_back("fail_reason", errorMessage);
    AnalyticsUtil::Track("recharge_fail", std::move(props));
}

void IAPMgr::OnGooglePurchaseSuccessFromJava(const std::string& orderId, const std::string& signature,
                                             const std::string& originalJson, bool bSandbox) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so ends the call at the next line.
    const auto record = nlohmann::json::parse(originalJson, nullptr, false);
    if (!record.is_object()) return;
    const auto pid = record.find("productId");
    const auto state = record.find("purchaseState");
    // The types are checked before the values are read, because get throws on a mismatched type.
    if (pid == record.end() || !pid->is_string() || state == record.end() || !state->is_number_integer()) return;
    const std::string productId = pid->get<std::string>();
    auto item = GetPurchaseItemById(productId);
    // Only a state of 0 for a product in the catalogue goes on to be reported.
    if (!item || state->get<int>() != 0) return;
    AttributionUtil::Transaction(productId, item->localizedCurrency, 1, item->localizedPrice, "", originalJson,
                                 signature);
    auto u = User();
    AnalyticsUtil::Props props{{"level", static_cast<int64_t>(u ? u->Company().Level() : 0)},
                               {"currentDay", static_cast<int64_t>(u ? u->viewUser->loginDayz : 0)},
                               {"order_id", orderId},
                               {"pay_dollorPrice", static_cast<double>(item->itemPrice)},
                               {"currency", item->localizedCurrency},
                               {"pay_amount_local", static_cast<double>(item->localizedPrice)},
                               {"payment_name", productId},
                               {"bSandbox", bSandbox}};
    AddPaymentNum(*item, props);
    AnalyticsUtil::Track("recharge_success", std::move(props));
    char price[32];
    // "%g" prints up to six significant digits without trailing zeros: 4.99 stays "4.99" and 5.00
    // becomes "5".
    std::snprintf(price, sizeof price, "%g", static_cast<double>(item->localizedPrice));
    JavaBridge::Send("fbLog", {{"price", price}, {"currency", item->localizedCurrency}, {"productId", productId}});
    // The user's record receives the table's dollar price, while the reports above carry the
    // localized price with its currency.
    if (u) u->OnPurchaseDone(item->itemPrice);
}
