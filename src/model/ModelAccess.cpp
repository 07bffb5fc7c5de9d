#include "model/ModelAccess.h"

#include "app/App.h"
#include "app/Game.h"
#include "model/DataSysID.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"

std::shared_ptr<DataSysUser> CurrentUserDataSys() {
    auto* game = App::Game();
    return game && game->DataMgr() ? game->DataMgr()->GetDataSys<DataSysUser>(DataSysID::DS_USER) : nullptr;
}
