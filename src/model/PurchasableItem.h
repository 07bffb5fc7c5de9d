#pragma once
// An item of a campaign shop; the price counts the campaign's tickets or points.
#include <cstdint>

struct PurchasableItem {
    int32_t price = 0;
    int32_t rewardType = 0;
    int32_t rewardCount = 0;
    bool bOnlyOnce = false;
};
