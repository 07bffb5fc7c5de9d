/*
 * Opens the modal message box by queueing its text and handler, calling the view's "InitMsgBox"
 * and activating the frame, while the view drains the queue through TakePending.
 */
#include "screens/main/MsgBoxFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameMgr.h"

#include "engine/core/Log.h"

MsgBoxFrame::MsgBoxFrame(int id) : GUIFrame(id) { isModal = true; }

MsgBoxFrame::~MsgBoxFrame() {
    // Texts and handlers must not outlive the box they were meant for.
    if (auto* pending = pendingParams.find()) pending->clear();
}

void MsgBoxFrame::ShowMsgBox(const MsgBoxParam& param) {
    Game* g = App::Instance() ? App::Game() : nullptr;
    GUIFrameMgr* mgr = g ? g->GUIFrameMgr() : nullptr;
    GUIFrame* frame = mgr ? mgr->GetFrame(GUIFrameID::MsgBoxFrame) : nullptr;
    if (!frame) {
        // Nothing is queued without a frame, so the text goes to the log and the handler is
        // dropped.
        engine::Log::Warning("message box not built: {}", param.msg);
        return;
    }
    pendingParams->push_back(param);
    frame->CallWapperFunction("InitMsgBox");
    mgr->Active(GUIFrameID::MsgBoxFrame);
}

void MsgBoxFrame::HandlerBtnOKMsg(GUIMsg&) {}

std::vector<MsgBoxFrame::MsgBoxParam> MsgBoxFrame::TakePending() {
    auto* pending = pendingParams.find();
    // The exchange empties the queue, so each entry is handed out once.
    return pending ? std::exchange(*pending, {}) : std::vector<MsgBoxParam>{};
}
