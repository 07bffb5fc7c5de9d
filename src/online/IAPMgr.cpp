#include "online/IAPMgr.h"

std::vector<std::shared_ptr<IAPMgr::ItemCostDiamond>>& IAPMgr::ItemCosts() {
    static std::vector<std::shared_ptr<ItemCostDiamond>> costs;
    return costs;
}

std::shared_ptr<IAPMgr::ItemCostDiamond> IAPMgr::GetItemCostDiamond(int32_t type) {
    for (auto& c : ItemCosts())
        if (c && c->type == type) return c;
    return nullptr;
}
