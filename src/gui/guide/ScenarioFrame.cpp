/*
 * Passes messages on to the chat view: activating the frame runs the view's Init, NextScenario
 * runs SpeedUpDialog, and CloseScenarioMsg asks the frame manager to deactivate the frame. Both
 * handlers ignore messages while the frame is not active. scenarioId has to be set before Active,
 * because the view's Init reads it through Instance.
 */
#include "gui/guide/ScenarioFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "gui/GUIFrameMgr.h"

namespace {
const char* const kClose = "CloseScenarioMsg";
const char* const kNext = "NextScenario";
}  // namespace

ScenarioFrame::ScenarioFrame(int id) : GUIFrame(id) {
    needBlurScene = false;
    needResBarType = ENeedResBarType::eNotNeed;
    Instance = this;
}

ScenarioFrame::~ScenarioFrame() {
    // Another frame may have taken over Instance since, and its entry must survive the end of this
    // one.
    if (Instance == this) Instance = nullptr;
}

void ScenarioFrame::Active() {
    GUIFrame::Active();
    currentIdx = 0;
    CallWapperFunction("Init");
}

void ScenarioFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    mgr->RegisterHandler(SysUtil::StringToHash(kClose), Handler(kClose, [this](GUIMsg&) {
                             if (!active) return;
                             Game* g = App::Game();
                             if (g && g->GUIFrameMgr()) g->GUIFrameMgr()->DeActive(id);
                         }));
    mgr->RegisterHandler(SysUtil::StringToHash(kNext), Handler(kNext, [this](GUIMsg&) {
                             if (active) CallWapperFunction("SpeedUpDialog");
                         }));
}

void ScenarioFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    mgr->UnRegisterHandler(SysUtil::StringToHash(kClose), Handler(kClose, [](GUIMsg&) {}));
    mgr->UnRegisterHandler(SysUtil::StringToHash(kNext), Handler(kNext, [](GUIMsg&) {}));
}
