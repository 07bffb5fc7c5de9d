#pragma once
// One offer of the discount screen. It names catalogue products, so it is kept
// with the purchases.
#include <cstdint>

struct DiscountIAPInfo {
    int32_t id = 0;
    // 1: an entitlement offer pairing a full-price and a discounted product; 2: a recruit offer.
    int32_t type = 0;
    // The login day on which the offer applies.
    int32_t loginDayz = 0;
    // Catalogue ids of the full-price and the discounted product.
    int32_t iapItemId1 = 0;
    int32_t iapItemId2 = 0;
    // Whether an earlier purchase is required.
    bool anyItemBought = false;
    // The entitlement states the offer requires.
    bool noAd = false;
    bool vip = false;
    // For a recruit offer: the highest staff count at which it applies.
    int32_t condition2 = 0;
};
