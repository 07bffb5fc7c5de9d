#include "screens/map/CityDetailFrame.h"

#include "model/DataSysUser.h"
#include "model/ModelAccess.h"

CityDetailFrame::CityDetailFrame(int id) : GUIFrame(id) {
    Instance = this;
}

CityDetailFrame::~CityDetailFrame() {
    if (Instance == this) Instance = nullptr;
}

void CityDetailFrame::OnAdv2EnergyCompeted() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    user->RecoveryFullEnergy();
    if (Instance) Instance->RefreshEnergy();
}
