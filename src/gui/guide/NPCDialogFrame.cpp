/*
 * Opens and closes the NPC talk screen and hands its view the words to show. Show fills the talk's
 * fields on Instance, then opens the screen or restarts the talk in place; the view reads those
 * fields and calls OnDialogCompleted once the player has tapped past the last line. Taps arrive as
 * a message, which is passed on to the view while the screen is active.
 */
#include "gui/guide/NPCDialogFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "gui/GUIFrameMgr.h"

#include <utility>

namespace {
const char* const kSpeedUp = "EvtSpeedUpDialogMsg";
}

NPCDialogFrame::NPCDialogFrame(int id) : GUIFrame(id) {
    needBlurScene = false;
    needResBarType = ENeedResBarType::eNotNeed;
    Instance = this;
}

NPCDialogFrame::~NPCDialogFrame() {
    if (Instance == this) Instance = nullptr;
}

void NPCDialogFrame::Show(int scenarioID, const std::string& msg, int npcRoleID, std::function<void()> onConfirm,
                          int p1) {
    NPCDialogFrame* f = Instance;
    Game* g = App::Game();
    GUIFrameMgr* mgr = g ? g->GUIFrameMgr() : nullptr;
    if (!f || !mgr) return;
    f->scenarioId = scenarioID;
    // A scenario wins over the text: with scenarioID 12 and msg "Hi", messageStr is left empty.
    f->messageStr = scenarioID != 0 ? std::string() : msg;
    f->roleId2Replace = npcRoleID;
    f->proccessConfirm = std::move(onConfirm);
    f->param1 = p1;
    if (f->active) f->StartDialog();
    else mgr->Active(f->id);
}

void NPCDialogFrame::StartDialog() {
    bNewDialogAdded = true;
    CallWapperFunction("StartDialog");
}

void NPCDialogFrame::OnDialogCompleted() {
    // Taken before it runs: a dialogue answered twice confirms once, and a callback
    // that starts a new dialogue keeps the new one's confirmation.
    if (auto cb = std::exchange(proccessConfirm, nullptr)) cb();
    // StartDialog sets this flag again when the callback opened a new talk in place, and the
    // screen must then stay up.
    if (bNewDialogAdded) return;
    Game* g = App::Game();
    if (g && g->GUIFrameMgr()) g->GUIFrameMgr()->DeActive(id);
}

void NPCDialogFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    mgr->RegisterHandler(SysUtil::StringToHash(kSpeedUp), Handler(kSpeedUp, [this](GUIMsg&) {
                             if (active) CallWapperFunction("SpeedUpDialog");
                         }));
}

void NPCDialogFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    mgr->UnRegisterHandler(SysUtil::StringToHash(kSpeedUp), Handler(kSpeedUp, [](GUIMsg&) {}));
}
