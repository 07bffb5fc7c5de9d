#pragma once
// The save manager without the application, as the save tests use it: the
// player data service of `mgr` holding the mid-game company, user id "u1" and
// the data folder "/d/data", so the slot folder is "/d/res/guest/u1/save/World0/".
// The host is the current engine's: made after it.
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "save/SaveLoadMgr.h"
#include "support/CompanyFixture.h"

#include <memory>

namespace savetest {

inline std::shared_ptr<DataSysUser> InstallMidGameSave(DataSysMgr& mgr) {
    auto& h = *SaveLoadMgr::host();
    h = SaveLoadMgr::Host{};
    h.dataControl = &mgr;
    h.dataPath = "/d/data";
    h.userId3rdParty = "u1";
    h.appVersion = "1.1.14";
    auto user = std::make_shared<DataSysUser>(10);
    mgr.UnRegister(10);
    mgr.Register(user);
    user->viewUser = fixture::MidGameUser();
    user->viewUser->saveSlotMainVersion = 1;
    user->viewUser->saveSlotSubVersion = 1;
    user->viewUser->saveSlotMinorVersion = 14;
    user->gameTimeSaved = fixture::MidGameTime();
    user->existingPassengers = fixture::MidGamePassengers();
    return user;
}

}  // namespace savetest
