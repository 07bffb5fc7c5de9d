#include "support/PlayerAccess.h"

#include "app/App.h"
#include "app/Game.h"
#include "model/DataSysID.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"

namespace testplayer {

DataSysUser& Service() { return *App::Game()->DataMgr()->GetDataSys<DataSysUser>(DataSysID::DS_USER); }

UserLookup Lookup() { return UserLookup(Service()); }

PBViewUser& Record() { return Record(Service()); }

PBViewCompany& Company() { return Company(Service()); }

PBViewUser& Record(DataSysUser& user) { return *user.viewUser; }

PBViewCompany& Company(DataSysUser& user) { return user.Company(); }

}  // namespace testplayer
