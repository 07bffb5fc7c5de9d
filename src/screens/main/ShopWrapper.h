#pragma once
// The view of the shop: prices, counts and owned counts of the goods and cash
// slots, and the daily free diamonds.
#include "engine/core/Component.h"

class ShopWrapper : public engine::Component {
public:
    ShopWrapper();
    void Start() override;
    void RefreshTodyFreeMana();
    void RefreshItemPrice();
};
