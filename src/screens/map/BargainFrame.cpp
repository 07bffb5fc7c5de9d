/*
 * Runs the life of the bargain screen around its view. Activation clears the result and hands
 * goalId to the view, so goalId must be set beforehand. One message starts or advances the reels
 * and another asks to close, and deactivation passes control back to the staff screen.
 */
#include "screens/map/BargainFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "screens/operations/StaffFrame.h"

namespace {
const char* const kMsgs[] = {"BarginStartMsg", "BarginCloseMsg"};
}  // namespace

BargainFrame::BargainFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    needBlurScene = false;
    if (!instance) instance = this;
}

BargainFrame::~BargainFrame() {
    // A later screen does not hold the slot, so its end must not clear it for the first.
    if (instance == this) instance = nullptr;
}

void BargainFrame::Active() {
    GUIFrame::Active();
    result = 0;
    bStarted = false;
}

void BargainFrame::OnActivated() {
    GUIFrame::OnActivated();
    CallWapperFunction("Init", engine::Variant(goalId));
}

// The result reaches the staff screen only from reels that were started.
void BargainFrame::DeActive() {
    GUIFrame::DeActive();
    StaffFrame* staff = StaffFrame::Instance;
    if (!bStarted || !staff || !staff->IsActive()) return;
    // Only a staff screen that waits for the result uses it; otherwise it is just redrawn.
    if (staff->bWaiting4BargainResult) staff->DoBargainResult();
    else staff->RefreshTrain();
}

void BargainFrame::OnConfirmGiveup() {
    if (Game* g = App::Game(); g && g->GUIFrameMgr()) g->GUIFrameMgr()->DeActive(id);
}

void BargainFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterMsgTable(mgr, kMsgs, [this](const std::string& n, GUIMsg& m) {
        if (n == "BarginStartMsg") HandleStartMsg();
        else {
            auto* q = dynamic_cast<QuickParamMsg*>(&m);
            HandleCloseMsg(q ? q->_int : 0);
        }
    });
}

void BargainFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterMsgTable(mgr, kMsgs);
}

void BargainFrame::HandleStartMsg() {
    // A repeated message leaves this unchanged, as the view tells a start from a stop by its own
    // flag.
    bStarted = true;
    CallWapperFunction("CheckButtonClick");
}

void BargainFrame::HandleCloseMsg(int32_t payload) {
    // Only payload 0 during play asks for confirmation. The view sends 1 once the reels are
    // judged, and before the start there is nothing to give up, so both close at once.
    if (!bStarted || payload != 0) {
        OnConfirmGiveup();
        return;
    }
    UIUtil::ShowCommonDialog(StringResMgr::Current().GetMutiText("hint_giveup"), [this] { OnConfirmGiveup(); });
}
