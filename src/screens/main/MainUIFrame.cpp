#include "screens/main/MainUIFrame.h"

#include "design/GameConfig.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"

MainUIFrame::MainUIFrame(int id) : GUIFrame(id) {
    Instance = this;
}

MainUIFrame::~MainUIFrame() {
    if (Instance == this) Instance = nullptr;
}

void MainUIFrame::OnAdv2PowerCompeted() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    user->viewUser->accelerationPowerLeft = static_cast<float>(GameConfig::accelerationPowerMax);
    if (Instance) Instance->RefreshAccleration();
}
