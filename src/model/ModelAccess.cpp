/*
 * Fetches the player data service from the application's data manager on each call, so no
 * reference is kept here between logins.
 */
#include "model/ModelAccess.h"

#include "model/AppHooks.h"
#include "model/DataSysID.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "model/RulesHooks.h"

std::shared_ptr<DataSysUser> CurrentUserDataSys() {
    auto* data = RulesHooks::Application().DataMgr();
    return data ? data->GetDataSys<DataSysUser>(DataSysID::DS_USER) : nullptr;
}
