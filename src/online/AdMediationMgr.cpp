#include "online/AdMediationMgr.h"

AdMediationMgr* AdMediationMgr::GetInstance() {
    static AdMediationMgr mgr;
    mgr.initialised = true;
    return &mgr;
}
