#include "screens/main/MainUIFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "design/GameConfig.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"

MainUIFrame::MainUIFrame(int id) : GUIFrame(id) {
    Instance = this;
}

MainUIFrame::~MainUIFrame() {
    if (Instance == this) Instance = nullptr;
}

void MainUIFrame::OnAdv2PowerCompeted() {
    Game* game = App::Game();
    auto user = game && game->DataMgr() ? game->DataMgr()->GetDataSys<DataSysUser>(10) : nullptr;
    if (!user) return;
    user->viewUser->accelerationPowerLeft = static_cast<float>(GameConfig::accelerationPowerMax);
    if (Instance) Instance->RefreshAccleration();
}
