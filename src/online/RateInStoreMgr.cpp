/*
 * Turns a rating request into one bridge command, sent without waiting for an answer.
 */
#include "online/RateInStoreMgr.h"

#include "online/JavaBridge.h"

const RateInStoreMgr* RateInStoreMgr::GetInstance() {
    static const RateInStoreMgr mgr{};
    return &mgr;
}

void RateInStoreMgr::RequestRate() const { JavaBridge::Send("requestStoreRate", {{"id", "0"}}); }
