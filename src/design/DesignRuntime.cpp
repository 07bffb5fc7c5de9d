/*
 * Empties all the hooks, after which HasPlayerData() is false and CompareTaskRows() returns 0.
 */
#include "design/DesignRuntime.h"

void DesignRuntime::Reset() {
    isIAPEnabled = nullptr;
    findCompanyRoute = nullptr;
    companyLevel = nullptr;
    routeSpotLevel = nullptr;
    isMainTaskDone = nullptr;
    taskProgress = nullptr;
    isTaskRewardTaken = nullptr;
    isFoodResearched = nullptr;
}
