/*
 * Holds the current hint and passes it to the view. ShowUI stores target and text first, then
 * refreshes an active screen or asks the frame manager to activate it; Active ends in the same
 * Refresh. The button message moves the hint manager on to its next step.
 */
#include "gui/guide/AccwizFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "gui/GUIFrameMgr.h"
#include "gui/guide/AccwizMgr.h"

namespace {
const char* const kNext = "OnAccwizBtnClick";

GUIFrameMgr* Mgr(GUIFrame& f) {
    // The owner comes first; the game's manager is the fallback, and the result is null while
    // there is no game.
    if (f.Owner()) return f.Owner();
    Game* g = App::Game();
    return g ? g->GUIFrameMgr() : nullptr;
}
}  // namespace

AccwizFrame::AccwizFrame(int id) : GUIFrame(id) {
    needBlurScene = false;
    Instance = this;
}

AccwizFrame::~AccwizFrame() {
    // The check keeps a frame that is destroyed late from clearing a newer one's registration.
    if (Instance == this) Instance = nullptr;
}

AccwizMgr* AccwizFrame::Hints() {
    if (hints) return hints;
    GUIFrameMgr* m = Mgr(*this);
    return m ? m->accwizMgr.get() : nullptr;
}

void AccwizFrame::ShowUI(engine::GameObject* target, const std::string& text) {
    Target = target;
    hintText = text;
    if (active) Refresh();
    else if (GUIFrameMgr* m = Mgr(*this)) m->Active(id);
}

void AccwizFrame::HideUI() {
    if (GUIFrameMgr* m = Mgr(*this)) m->DeActive(id);
}

void AccwizFrame::Active() {
    GUIFrame::Active();
    Refresh();
}

void AccwizFrame::Refresh() {
    // Only the target travels in the call; the view reads hintText through Instance when it shows
    // the label.
    CallWapperFunction("UpdateBgClip", engine::Variant(static_cast<engine::Object*>(Target.Get())));
}

void AccwizFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    mgr->RegisterHandler(SysUtil::StringToHash(kNext), Handler(kNext, [this](GUIMsg&) {
                             if (!active) return;
                             if (AccwizMgr* h = Hints()) h->NextStep();
                         }));
}

void AccwizFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    mgr->UnRegisterHandler(SysUtil::StringToHash(kNext), Handler(kNext, [](GUIMsg&) {}));
}
