#include "support/ProgressTestApp.h"

#include "model/DataSysUser.h"

std::shared_ptr<PBRoute> ProgressTestApp::AddRoute(int32_t type) {
    company().newRouteId = type;
    user().OnNewRouteCompleted();
    return user().GetRoute(type);
}
