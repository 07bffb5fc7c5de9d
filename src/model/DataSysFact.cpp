/*
 * Creates the player and shop services under their fixed ids and later removes both; neither step
 * activates, deactivates or releases them.
 */
#include "model/DataSysFact.h"

#include "model/DataSysID.h"
#include "model/DataSysMgr.h"
#include "model/DataSysShop.h"
#include "model/DataSysUser.h"

#include <memory>

void DataSysFact::Build(DataSysMgr& mgr) {
    mgr.Register(std::make_shared<DataSysUser>(DataSysID::DS_USER));
    mgr.Register(std::make_shared<DataSysShop>(DataSysID::DS_Shop));
}

void DataSysFact::Clear(DataSysMgr& mgr) {
    mgr.UnRegister(DataSysID::DS_USER);
    mgr.UnRegister(DataSysID::DS_Shop);
}
