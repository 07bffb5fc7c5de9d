/*
 * Sets the new route's id before the service completes it, then looks that route up.
 */
#include "support/ProgressTestApp.h"

std::shared_ptr<PBRoute> ProgressTestApp::AddRoute(int32_t type) {
    company().newRouteId = type;
    testplayer::OnNewRouteCompleted(user());
    return lookup().GetRoute(type);
}
