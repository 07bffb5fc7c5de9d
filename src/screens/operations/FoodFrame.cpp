#include "screens/operations/FoodFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"

FoodFrame::FoodFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

FoodFrame::~FoodFrame() {
    if (Instance == this) Instance = nullptr;
}

void FoodFrame::OnAdv2AddMoreFoodStorageGridCompeted() {
    Game* game = App::Game();
    auto user = game && game->DataMgr() ? game->DataMgr()->GetDataSys<DataSysUser>(10) : nullptr;
    if (user) user->UpgradeFoodStorageGridDone();
}
