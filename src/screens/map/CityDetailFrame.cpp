#include "screens/map/CityDetailFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"

CityDetailFrame::CityDetailFrame(int id) : GUIFrame(id) {
    Instance = this;
}

CityDetailFrame::~CityDetailFrame() {
    if (Instance == this) Instance = nullptr;
}

void CityDetailFrame::OnAdv2EnergyCompeted() {
    Game* game = App::Game();
    auto user = game && game->DataMgr() ? game->DataMgr()->GetDataSys<DataSysUser>(10) : nullptr;
    if (!user) return;
    user->RecoveryFullEnergy();
    if (Instance) Instance->RefreshEnergy();
}
