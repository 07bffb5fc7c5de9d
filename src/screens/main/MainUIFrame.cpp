#include "screens/main/MainUIFrame.h"

#include "app/SysUtil.h"
#include "design/GameConfig.h"
#include "gui/GUIMsgMgr.h"
#include "online/AdsMgr.h"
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

void MainUIFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    mgr->RegisterHandler(SysUtil::StringToHash("GetPowerByAdvMsg"), Handler("GetPowerByAdvMsg", [this](GUIMsg&) { GetPowerByAdv(); }));
}

void MainUIFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    mgr->UnRegisterHandler(SysUtil::StringToHash("GetPowerByAdvMsg"), Handler("GetPowerByAdvMsg", [](GUIMsg&) {}));
}

void MainUIFrame::GetPowerByAdv() {
    if (!IsActive()) return;
    if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("recoverPower");
}
