#pragma once
// One store purchase the game started, kept in the player file from the
// moment it is sent until long after its grant: the grant is keyed by the
// order id, so a repeated success message, also after a restart, grants nothing.
#include "engine/core/Containers.h"

#include <cstdint>
#include <memory>

struct PBIAPOrder {
    static constexpr const char* kTypeName = "PBIAPOrder";

    engine::Text orderId;
    // The store product id the order was sent for.
    engine::Text productId;
    // The person chosen in the shop for a crew product; 0 for none.
    int32_t personId = 0;
    bool bGranted = false;

    template <class A>
    void Fields(A& a) {
        a("orderId", orderId);
        a("productId", productId);
        a("personId", personId);
        a("bGranted", bGranted);
    }

    static std::shared_ptr<PBIAPOrder> New() { return std::make_shared<PBIAPOrder>(); }
};
