#pragma once
// Asks the platform side for the store rating flow. It keeps nothing, so its one
// instance is a constant.
class RateInStoreMgr {
public:
    static const RateInStoreMgr* GetInstance();
    // "requestStoreRate" with "id" = "0".
    void RequestRate() const;
};
