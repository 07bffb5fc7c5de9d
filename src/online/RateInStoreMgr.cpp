#include "online/RateInStoreMgr.h"

#include "online/JavaBridge.h"

RateInStoreMgr* RateInStoreMgr::GetInstance() {
    static RateInStoreMgr mgr;
    return &mgr;
}

void RateInStoreMgr::RequestRate() { JavaBridge::Send("requestStoreRate", {{"id", "0"}}); }
