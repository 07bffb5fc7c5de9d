#pragma once
// Asks the platform side for the store rating flow.
class RateInStoreMgr {
public:
    static RateInStoreMgr* GetInstance();
    // "requestStoreRate" with "id" = "0".
    void RequestRate();
};
