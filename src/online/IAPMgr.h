#pragma once
// Purchases: the product catalogue and the grant of bought products.
class IAPMgr {
public:
    IAPMgr() = default;
    // The catalogue, after the server time has arrived.
    void Initialize() {}
    void Update() {}
};
