#pragma once
// The purchase manager, as far as the company model asks it.
#include <cstdint>
#include <memory>
#include <vector>

class IAPMgr {
public:
    // The diamond price of a consumable kind: count items for price mana.
    struct ItemCostDiamond {
        int32_t type = 0;
        int32_t count = 0;
        int32_t price = 0;
    };

    static std::shared_ptr<ItemCostDiamond> GetItemCostDiamond(int32_t type);
    // The price entries; the catalogue fills them.
    static std::vector<std::shared_ptr<ItemCostDiamond>>& ItemCosts();
};
