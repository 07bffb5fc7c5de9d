/*
 * Registers the loading cover as the current instance while it exists, so that its view can reach
 * the frame's parameter through it.
 */
#include "screens/activity/LoadingFrame.h"

#include "screens/activity/LoadingStateParam.h"
#include "app/SysUtil.h"

LoadingFrame::LoadingFrame(int id) : GUIFrame(id) {
    isModal = true;
    instance = this;
}

LoadingFrame::~LoadingFrame() {
    // A newer cover may have taken the instance already; then it stays.
    if (instance == this) instance = nullptr;
}

void LoadingFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (mgr)
        mgr->RegisterHandler(SysUtil::StringToHash("XMessage"),
                             Handler("XMessage", [this](GUIMsg&) { HandleXMessage(); }));
}

void LoadingFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (mgr) mgr->UnRegisterHandler(SysUtil::StringToHash("XMessage"), Handler("XMessage", [](GUIMsg&) {}));
}
