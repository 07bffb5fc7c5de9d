/*
 * Keeps the unlock notice open for at least two seconds and cleans up after it. Activation
 * restarts a timer, Update advances it, and the close message is obeyed once it reaches 2. Closing
 * empties the shared entry list and then tells a waiting mini-game or sign-in screen to close as
 * well.
 */
#include "screens/activity/UnlockNotificationFrame.h"

#include "app/SysUtil.h"
#include "gui/GUIFrameMgr.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"

#include "engine/core/Time.h"

UnlockNotificationFrame::UnlockNotificationFrame(int id) : GUIFrame(id) {
    needBlurScene = false;
    if (!Instance) Instance = this;
}

UnlockNotificationFrame::~UnlockNotificationFrame() {
    // A later frame that did not become the instance leaves it alone when destroyed.
    if (Instance == this) Instance = nullptr;
}

void UnlockNotificationFrame::OnActivated() {
    GUIFrame::OnActivated();
    timeSinceAcitivated = 0.0f;
}

void UnlockNotificationFrame::Update() {
    GUIFrame::Update();
    // Time counts only while the notice is active and has its root.
    if (IsActive() && Root()) timeSinceAcitivated += engine::Time::deltaTime;
}

void UnlockNotificationFrame::DeActive() {
    GUIFrame::DeActive();
    // The list is shared and outlives the closing, so its entries would show up again in the next
    // notice. It is emptied before the follow-up message goes out.
    unlockFunctions = {};
    bPendingReturn = false;
    GUIFrameMgr* mgr = Owner();
    if (!mgr) return;
    // The pair match game is tested first; if both screens are active, only that one gets a
    // message.
    const char* follow = mgr->IsActive(GUIFrameID::PairMatchGameFrame) ? "ClosePairMatchGameMsg"
        : mgr->IsActive(GUIFrameID::SignInRewardFrame)                 ? "CloseSignInMsg"
                                                                       : nullptr;
    if (follow) MsgSender::Send(std::make_shared<QuickParamMsg>(follow));
}

void UnlockNotificationFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    mgr->RegisterHandler(SysUtil::StringToHash("BtnCloseMsg"), Handler("BtnCloseMsg", [this](GUIMsg&) {
                             // A close in the first two seconds is ignored: the player taps again.
                             if (!IsActive() || timeSinceAcitivated < 2.0f || !Owner()) return;
                             Owner()->DeActive(ID());
                         }));
}

void UnlockNotificationFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (mgr) mgr->UnRegisterHandler(SysUtil::StringToHash("BtnCloseMsg"), Handler("BtnCloseMsg", [](GUIMsg&) {}));
}
