#include "screens/main/MainUIFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "online/HttpSender.h"

MainUIFrame::MainUIFrame(int id) : GUIFrame(id) {
    Instance = this;
}

MainUIFrame::~MainUIFrame() {
    if (Instance == this) Instance = nullptr;
}

void MainUIFrame::Active() {
    GUIFrame::Active();
    Game* game = App::Game();
    auto user = game && game->DataMgr() ? game->DataMgr()->GetDataSys<DataSysUser>(10) : nullptr;
    if (user && !user->IsCommersialInfoInitialized()) HttpSender::GetCommersial();
}
