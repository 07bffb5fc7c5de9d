/*
 * Holds the state of the guide's current step and drives the overlay's view by operation name.
 * ShowUI stores step, target and scenario and then activates the frame; activation leads to
 * RefreshUI, which sends the target to the view. The view reads the step and scenario back through
 * Instance, so these fields must be filled before activation. Clicks on the dialogue arrive as a
 * message and go either to the view or to the guide.
 */
#include "gui/guide/NBGuideFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "design/GameDesignHolder.h"
#include "gui/GUIFrameMgr.h"
#include "gui/guide/NewbieGuideBlock.h"
#include "gui/guide/NewbieGuideMgr.h"

#include "engine/core/Log.h"

namespace {
const char* const kDialogueClick = "OnNBGDialogueClick";
}

NBGuideFrame::NBGuideFrame(int id) : GUIFrame(id) {
    isModal = false;
    needBlurScene = false;
    Instance = this;
}

NBGuideFrame::~NBGuideFrame() {
    // A newer frame may already have taken Instance, so the destructor clears it just when it
    // still points here.
    if (Instance == this) Instance = nullptr;
}

void NBGuideFrame::ShowUI(engine::GameObject* curTarget, NewbieGuideBlock* ng) {
    nbGuide = ng;
    Target = curTarget;
    storyID = ng ? ng->StoryGid : 0;
    Game* g = App::Game();
    // A step without a story has storyID 0, which the view takes as a sign to hide the talk
    // bubble.
    StoryConfig = g && g->GDHolder() ? g->GDHolder()->ScenarioConfMgr.QueryConfig(storyID) : nullptr;
    if (GUIFrameMgr* f = Owner() ? Owner() : (g ? g->GUIFrameMgr() : nullptr)) f->Active(id);
}

void NBGuideFrame::HideUI() {
    Game* g = App::Game();
    if (GUIFrameMgr* f = Owner() ? Owner() : (g ? g->GUIFrameMgr() : nullptr)) f->DeActive(id);
}

void NBGuideFrame::Active() {
    GUIFrame::Active();
    RefreshUI();
}

void NBGuideFrame::RefreshUI() {
    RefreshTarget(false);
    CallWapperFunction("UpdateBgClip", engine::Variant(static_cast<engine::Object*>(Target.Get())));
}

void NBGuideFrame::RefreshTarget(bool bForce) {
    // A target already held is kept unless the caller forces a new search; a step that has no
    // target is left alone and is no error.
    if ((Target && !bForce) || !nbGuide || !nbGuide->HasTarget()) return;
    Target = nbGuide->GetTransform();
    if (!Target) engine::Log::Error("Error! nbg target cannot be found! ");
}

void NBGuideFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    mgr->RegisterHandler(SysUtil::StringToHash(kDialogueClick),
                         Handler(kDialogueClick, [this](GUIMsg&) { OnDialogueClick(); }));
}

void NBGuideFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    // This lambda is not the registered one, so the shared key is what ties the two handlers
    // together.
    mgr->UnRegisterHandler(SysUtil::StringToHash(kDialogueClick), Handler(kDialogueClick, [](GUIMsg&) {}));
}

void NBGuideFrame::OnDialogueClick() {
    if (!active) return;
    Game* g = App::Game();
    NewbieGuideMgr* guide = g ? g->NewbieGuideMgr() : nullptr;
    // Just a guide started from the UI help with no story steps on directly; otherwise the click
    // goes to the view, which finishes the typing line or moves to the next.
    if (!guide || !guide->bGuideFromUIHelp || storyID != 0) CallWapperFunction("SpeedUpDialog");
    else guide->NextStep();
}
