/*
 * Chooses between two stored reward counts at each call, so the answer follows the current
 * purchase setting.
 */
#include "design/TaskRowConfig.h"

#include "design/DesignRuntime.h"

int32_t TaskRowConfig::RewardCount() const { return DesignRuntime::IAPEnabled() ? rewardCount4IAP : rewardCount; }
