#pragma once
// Purchases: the product catalogue and the grant of bought products.
#include <cstdint>
#include <vector>

class IAPMgr {
public:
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
};
