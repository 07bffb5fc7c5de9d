/*
 * Answers price queries and purchases with JSON messages passed to the caller's reply function. A
 * purchase is checked against the product list, then the configured outcome makes it fail, wait or
 * complete at once. Waiting orders sit in pending_ until Update has counted down their time. Both
 * paths end in Complete, which numbers the order, signs its record and sends two messages.
 */
#include "platform/StoreSide.h"

#include "protocol/FormSigner.h"

#include "engine/core/Config.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace platform {
namespace {
using Json = nlohmann::ordered_json;

// A missing key reads as empty text. Purchase then rejects an empty order or goods id, but passes
// empty extras on.
std::string Value(const std::map<std::string, std::string>& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second;
}
}  // namespace

const std::map<std::string, int64_t>& StoreSide::Products() {
    static const std::map<std::string, int64_t> products = {
        {"diamondpacka_001", 99},   {"diamondpacka_005", 499},   {"diamondpacka_006", 1999}, {"diamondpacka_007", 2999},
        {"diamondpacka_008", 4999}, {"diamondpacka_009", 9999},  {"skipadva_001", 999},      {"itempacka_001", 99},
        {"vipa_001", 499},          {"timelimitpacka_001", 199}, {"itempacka_002", 99},      {"itempacka_003", 99},
        {"manaboxpacka0", 499},     {"itempacka_004", 499},      {"itempacka_005", 499},     {"vipa_off0", 299},
        {"skipadva_off0", 499},     {"eventpacka_002", 499},     {"eventpacka_001", 99},     {"itempacka_006", 499},
    };
    return products;
}

std::string StoreSide::Sign(const std::string& record) {
    const std::string key = engine::Config::Current().Get("store_signing_key", "desktop-store-signing-key");
    // Key and text are hashed as one string with the key in front, so a check must join them in
    // the same order.
    return protocol::FormSigner::GetMD5Hash(key + record);
}

void StoreSide::Query(const std::map<std::string, std::string>& map, const Reply& reply) const {
    const auto& config = engine::Config::Current();
    const std::string currency = config.Get("store_currency", "USD");
    const int64_t percent = config.GetInt("store_price_percent", 100);
    Json ids = Json::array(), currencies = Json::array(), prices = Json::array(), amounts = Json::array();
    for (const auto& [productId, unused] : map) {
        auto it = Products().find(productId);
        // Unknown ids are left out of all four arrays together, so one index means the same
        // product in each. If none is known, the reply still goes out with empty arrays.
        if (it == Products().end()) continue;
        // Integer division drops fractions of a cent: 499 at 85 percent is 42415 / 100 = 424,
        // shown as "$4.24" with the amount 4240000.
        const int64_t cents = it->second * percent / 100;
        char price[48];
        std::snprintf(price, sizeof price, "%s%lld.%02lld", currency == "USD" ? "$" : (currency + " ").c_str(),
                      static_cast<long long>(cents / 100), static_cast<long long>(cents % 100));
        ids.push_back(productId);
        currencies.push_back(currency);
        prices.push_back(price);
        amounts.push_back(std::to_string(cents * 10000));  // millionths of the currency unit
    }
    reply(Json{{"function", "onQueryGoogleSKUCallback"},
               {"productId", ids},
               {"currency", currencies},
               {"price", prices},
               {"amount", amounts}}
              .dump());
}

void StoreSide::Purchase(const std::map<std::string, std::string>& map, const Reply& reply) {
    Pending p{Value(map, "setProductOrderId"), Value(map, "setGoodsId"), Value(map, "setExtrasParams"), 0.0f};
    const std::string outcome = engine::Config::Current().Get("store_purchase", "success");
    auto fail = [&](const std::string& why) {
        reply(Json{
            {"function", "onPurchaseFailedCallback"}, {"orderId", p.orderId}, {"orderNo", ""}, {"errorMessage", why}}
                  .dump());
    };
    // Tested before the configured outcome, so an unknown product or an empty order id fails even
    // when purchases are set to succeed.
    if (p.orderId.empty() || !Products().count(p.goodsId)) return fail("unknown product");
    if (outcome == "cancel") return fail("user cancelled");
    if (outcome == "refused") return fail("payment refused");
    if (outcome == "pending") {
        p.wait = static_cast<float>(engine::Config::Current().GetInt("store_pending_seconds", 10));
        engine::Log::Info("store: order {} is pending", p.orderId);
        pending_.push_back(std::move(p));
        return;
    }
    Complete(p, reply);
}

void StoreSide::Update(float seconds, const Reply& reply) {
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        it->wait -= seconds;
        // A wait of exactly 0 is due: 10 s in updates of 0.5 s ends on the twentieth.
        if (it->wait > 0.0f) {
            ++it;
            continue;
        }
        due.push_back(std::move(*it));
        it = pending_.erase(it);
    }
    // Runs after the loop, since a reply that started another pending purchase would add to
    // pending_ and could invalidate the iterator.
    for (const auto& p : due) Complete(p, reply);
}

void StoreSide::Complete(const Pending& p, const Reply& reply) {
    char orderNo[40];
    // Order 1 becomes DSK.0001-00000001 and order 12345 becomes DSK.2345-00012345. A pending order
    // takes its number on completion, not when it is placed.
    std::snprintf(orderNo, sizeof orderNo, "DSK.%04lld-%08lld", static_cast<long long>(nextOrderNo_ % 10000),
                  static_cast<long long>(nextOrderNo_));
    ++nextOrderNo_;
    // The record is dumped once and that string is both signed and sent as originalJson, so the
    // signature matches the text byte for byte.
    const std::string record = Json{
        {"orderId", orderNo},
        {"packageName", "com.zelquan.main"},
        {"productId", p.goodsId},
        {"purchaseState", 0},
        {"purchaseToken", Sign(std::string(orderNo) + p.orderId)},
        {"developerPayload",
         p.orderId}}.dump();
    reply(Json{{"function", "onGooglePurchaseSuccessCallback"},
               {"orderId", p.orderId},
               {"signature", Sign(record)},
               {"originalJson", record},
               {"sandbox", true}}
              .dump());
    reply(Json{{"function", "onPurchaseSuccessCallback"},
               {"orderId", p.orderId},
               {"orderNo", orderNo},
               {"goodsId", p.goodsId},
               {"extraParams", p.extras}}
              .dump());
}

}  // namespace platform
