#pragma once
// The store of the desktop phone: it knows the game's store products with
// their prices, answers price queries, and completes a purchase with a store
// order number and a purchase record signed on this desktop. The data folder's
// config.json makes purchases fail:
//   "store_purchase": "cancel" | "refused" | "pending"   (default: they succeed)
//   "store_pending_seconds": engine seconds until a pending purchase completes (10)
//   "store_currency", "store_price_percent": the local currency and price (USD, 100)
//   "store_signing_key": the key of the desktop-made signatures
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class StoreSide {
public:
    using Reply = std::function<void(const std::string& message)>;

    // The store's product list: store product id and US-dollar price in cents.
    static const std::map<std::string, int64_t>& Products();

    // "queryGoogleSKU": the local prices of the products asked for that the store knows.
    void Query(const std::map<std::string, std::string>& map, const Reply& reply) const;
    // "PurhaseWithJava": the purchase's messages now, or later for a pending one.
    void Purchase(const std::map<std::string, std::string>& map, const Reply& reply);
    // Completes pending purchases whose time has come.
    void Update(float seconds, const Reply& reply);

    // The signature the store gives a purchase record.
    static std::string Sign(const std::string& record);
    size_t PendingCount() const { return pending_.size(); }
    void Reset() { *this = StoreSide(); }

private:
    struct Pending {
        std::string orderId, goodsId, extras;
        float wait = 0.0f;
    };
    void Complete(const Pending& p, const Reply& reply);
    std::vector<Pending> pending_;
    int64_t nextOrderNo_ = 1;
};

}  // namespace platform
