#pragma once
// Purchases: the product catalogue and the grant of bought products.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IAPMgr {
public:
    // A catalogue entry: a shop item id and its store product.
    struct PurchaseItemInfo {
        int32_t itemId = 0;
        std::string productId;
        bool bOnlyDiamond = false;  // the product gives only diamonds
    };

    // The diamond price of a consumable kind: count items for price mana.
    struct ItemCostDiamond {
        int32_t type = 0;
        int32_t count = 0;
        int32_t price = 0;
    };

    IAPMgr() = default;
    // The catalogue, after the server time has arrived.
    void Initialize() {}
    void Update() {}

    // Null when the kind has no price entry.
    const ItemCostDiamond* GetItemCostDiamond(int32_t type) const {
        for (const auto& c : itemCostDiamonds)
            if (c.type == type) return &c;
        return nullptr;
    }
    std::vector<ItemCostDiamond> itemCostDiamonds;

    // The catalogue entry of a shop item id or of a store product id; null when absent.
    std::shared_ptr<PurchaseItemInfo> GetPurchaseItemByItemId(int32_t itemId) const {
        for (const auto& p : catalogue)
            if (p && p->itemId == itemId) return p;
        return nullptr;
    }
    std::shared_ptr<PurchaseItemInfo> GetPurchaseInfo(const std::string& productId) const {
        for (const auto& p : catalogue)
            if (p && p->productId == productId) return p;
        return nullptr;
    }
    std::vector<std::shared_ptr<PurchaseItemInfo>> catalogue;

    // What the platform side reports of purchases and prices; the purchase flow
    // fills these in. Until then each report is recorded, in order.
    void OnPurchaseValidateSuccessFromJava(const std::string& orderId, const std::string& orderNo, const std::string& goodsId) {
        reports.push_back("success:" + orderId + ":" + orderNo + ":" + goodsId);
    }
    void OnPurchaseValidateFailedFromJava(const std::string& orderId, const std::string& errorMessage) {
        reports.push_back("failed:" + orderId + ":" + errorMessage);
    }
    void OnGooglePurchaseSuccessFromJava(const std::string& orderId, const std::string& signature,
                                         const std::string& originalJson, bool sandbox) {
        reports.push_back("google:" + orderId + ":" + signature + ":" + originalJson + (sandbox ? ":sandbox" : ""));
    }
    void RefreshItemPrice(const std::vector<std::string>& productIds, const std::vector<std::string>& prices,
                          const std::vector<std::string>& currencies, const std::vector<std::string>& amounts) {
        reports.push_back("prices:" + std::to_string(productIds.size()) + ":" + std::to_string(prices.size()) + ":" +
                          std::to_string(currencies.size()) + ":" + std::to_string(amounts.size()));
    }
    std::vector<std::string> reports;
};
