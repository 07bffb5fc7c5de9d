#include "screens/routes/RouteDetailFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBRoute.h"
#include "save/SaveLoadMgr.h"

RouteDetailFrame::RouteDetailFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

RouteDetailFrame::~RouteDetailFrame() {
    if (Instance == this) Instance = nullptr;
}

void RouteDetailFrame::OnFreeUpgradeVideoCompleted() {
    auto user = CurrentUserDataSys();
    if (user && myRoute && user->UpgradeRouteChildItem(*myRoute, selectedChildObjType, 0, false)) {
        user->viewUser->freeUpgradeUsedToday = 1;
        UIUtil::ShowToast(StringResMgr::Current().GetMutiText("upgradeDone"));
        if (IsActive()) CallWapperFunction("OnChildUpgraded", engine::Variant(selectedChildObjType));
        Game* game = App::Game();
        SaveLoadMgr::SaveUserData(game ? game->currentSaveSlotId : 0);
    }
    if (IsActive()) CallWapperFunction("HideFreeUpgradeBtn", engine::Variant());
}
