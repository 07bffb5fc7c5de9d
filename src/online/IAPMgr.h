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
};
