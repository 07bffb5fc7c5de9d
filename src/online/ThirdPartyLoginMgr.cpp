#include "online/ThirdPartyLoginMgr.h"

ThirdPartyLoginMgr* ThirdPartyLoginMgr::GetInstance() {
    static ThirdPartyLoginMgr mgr;
    return &mgr;
}
