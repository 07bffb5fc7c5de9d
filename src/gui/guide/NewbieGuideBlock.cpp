#include "gui/guide/NewbieGuideBlock.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameStateMgr.h"
#include "design/GameDesignHolder.h"
#include "design/GuideDetailConf.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "gui/guide/NBGuideFrame.h"
#include "gui/guide/NPCDialogFrame.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "scene/input/InputManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIPanel.h"

#include <fmt/format.h>

namespace {

using PT = NewbieGuidePassType;

GUIFrameMgr* Frames() {
    Game* g = App::Game();
    return g ? g->GUIFrameMgr() : nullptr;
}

int ActiveState() {
    Game* g = App::Game();
    return g && g->GameStateMgr() ? g->GameStateMgr()->ActiveStateId() : 0;
}

// The guide holds a pause of its own, so no other resumer can end it.
void PauseClock(bool pause) {
    if (App::Instance() && App::TimeClock()) App::TimeClock()->Pause(pause, Clock::kPauseGuide);
}

void MouseFocus(bool on) {
    if (App::Instance() && App::InputMgr()) App::InputMgr()->msfocus = on;
}

engine::GameObject* UIRoot() { return engine::GameObject::FindInScene("UI Root"); }

// Colliders whose parent carries a panel of depth 100 or more (the overlay and
// other top layers) are not the guide's to switch.
bool Lockable(const engine::BoxCollider& c) {
    engine::GameObject* parent = c.gameObject()->parent();
    const engine::UIPanel* panel = parent ? parent->GetComponent<engine::UIPanel>() : nullptr;
    return !panel || panel->depth < 100;
}

}  // namespace

NewbieGuideBlock::NewbieGuideBlock(NewbieGuideMgr& owner, const GuideDetailConf& row) : mgr(owner) {
    SetParameters(row);
}

void NewbieGuideBlock::SetParameters(const GuideDetailConf& row) {
    mArrow.mNameTarget = row.nameTarget1;
    PassType = row.passType;
    StateId = row.gameStateId;
    StoryGid = row.scenarioId;
    str_Comment = row.comment;
    dragTargetName = row.nameTarget2;
    bDarkScreen = row.bDarkScreen;
    active4UI = row.active4UI;
    frameID = row.frameID;
    tabID = row.tabID;
    cafeLevel = row.cafeLevel;
    bOnlyOnce = row.bOnlyOnce;
}

void NewbieGuideBlock::Start() {
    GUIFrameMgr* frames = Frames();
    if (frameID == 5 && frames && mArrow.mNameTarget.find("mf_tab") != std::string::npos &&
        mArrow.mNameTarget.size() > 6) {
        GUIFrame* main = frames->GetFrame(5);
        const char c = mArrow.mNameTarget[6];
        if (main && tabID == main->currentTabIdx && c >= '0' && c <= '9' && (c - '0') - 1 == tabID) {
            mgr.NextStep();
            return;
        }
    }
    if (StoryGid != 0) {
        Game* g = App::Game();
        if (!g || !g->GDHolder() || !g->GDHolder()->ScenarioConfMgr.QueryConfig(StoryGid)) {
            mgr.AbortCurrentGuide(fmt::format("guide {} step names scenario {}, which has no lines; the guide ends",
                                              mgr.CurrentNewbieGuideGid, StoryGid));
            return;
        }
    }
    PauseClock(true);
    bTargetTmDone = false;
    if (!frames || !frames->IsActive(GUIFrameID::NBGuideFrame)) CheckToShowNBGuideUI();
    CloseSpecialUI();
}

void NewbieGuideBlock::CloseSpecialUI() {
    GUIFrameMgr* frames = Frames();
    if (frames && frames->IsActive(GUIFrameID::NPCDialogFrame)) {
        if (NPCDialogFrame::Instance) NPCDialogFrame::Instance->proccessConfirm = nullptr;
        frames->DeActive(GUIFrameID::NPCDialogFrame);
    }
    UIUtil::CloseNewRouteDoneDialog();
}

void NewbieGuideBlock::CheckToShowNBGuideUI() {
    bTargetTmDone = false;
    engine::GameObject* target = GetTransform();
    if (!target) return;
    bool overlay = true;
    switch (PassType) {
        case PT::NBG_PassType_ClickAnywhere_Exclusive: DisableInstanceScene(target, true); break;
        case PT::NBG_PassType_ClickOnUI_Exclusive:
        case PT::NBG_PassType_ClickOnObj_Exclusive:
        case PT::NBG_PassType_ClickOnBuilding_Exclusive: DisableInstanceScene(target, false); break;
        case PT::NBG_PassType_DragIntoObj_Exclusive:
            DisableInstanceScene(target, true);
            FindDragObjects();
            break;
        case PT::NBG_PassType_WaitingForComplete:
            DisableInstanceScene(nullptr, false);
            overlay = false;
            break;
        case PT::NBG_PassType_RestoreGame: overlay = false; break;
        default: break;
    }
    if (!overlay) return;
    bTargetTmDone = true;
    if (NBGuideFrame::Instance) NBGuideFrame::Instance->ShowUI(target, this);
}

engine::GameObject* NewbieGuideBlock::GetTransform() const {
    engine::GameObject* root = UIRoot();
    if (PassType == PT::NBG_PassType_ClickAnywhere)
        return root ? root->Find("ScenarioFrame(Clone)/Container/collider") : nullptr;
    if (PassType == PT::NBG_PassType_ClickOnObj_Exclusive || PassType == PT::NBG_PassType_DragIntoObj_Exclusive)
        return mArrow.mNameTarget.empty() ? nullptr : engine::GameObject::FindInScene(mArrow.mNameTarget);
    if (mArrow.mNameTarget.empty()) return nullptr;
    if (root) {
        if (engine::GameObject* tm = root->Find(mArrow.mNameTarget)) {
            if (mArrow.mNameTarget.find("Sprite2") != std::string::npos)
                if (auto* c = tm->GetComponent<engine::BoxCollider>()) c->SetEnabled(true);
            return tm;
        }
    }
    return engine::GameObject::FindInScene(mArrow.mNameTarget);
}

void NewbieGuideBlock::DisableInstanceScene(engine::GameObject* tm, bool bAcceptMouseFocus) {
    MouseFocus(bAcceptMouseFocus);
    if (!mgr.Force) return;
    engine::GameObject* root = UIRoot();
    if (!root) return;
    std::vector<engine::BoxCollider*> colliders;
    root->GetComponentsInChildren<engine::BoxCollider>(colliders, true);
    const engine::BoxCollider* own = tm ? tm->GetComponent<engine::BoxCollider>() : nullptr;
    for (engine::BoxCollider* c : colliders) {
        if (!Lockable(*c)) continue;
        auto it = savedIndex.find(c);
        const bool known = it != savedIndex.end() && savedColliders[it->second].collider.Get() == c;
        if (!known) {
            savedIndex[c] = savedColliders.size();
            savedColliders.push_back({engine::Handle<engine::BoxCollider>(c), c->enabled()});
        }
        c->SetEnabled(c == own);
    }
}

void NewbieGuideBlock::EnableInstanceScene() {
    MouseFocus(true);
    if (!mgr.Force) return;
    // Give back the states saved before the lock, not "everything on".
    for (auto& s : savedColliders)
        if (engine::BoxCollider* c = s.collider.Get()) c->SetEnabled(s.enabled);
    savedColliders.clear();
    savedIndex.clear();
}

void NewbieGuideBlock::FindDragObjects() {
    dragStartObject = engine::Handle<engine::GameObject>(GetTransform());
    dragDestObject = engine::Handle<engine::GameObject>(
        dragTargetName.empty() ? nullptr : engine::GameObject::FindInScene(dragTargetName));
}

void NewbieGuideBlock::Update() {
    if (StateId != ActiveState()) return;
    GUIFrameMgr* frames = Frames();
    if (frames && frames->IsActive(GUIFrameID::NBGuideFrame) && bTargetTmDone) return;
    CheckToShowNBGuideUI();
}

void NewbieGuideBlock::Exit() {
    MouseFocus(true);
    if (NBGuideFrame::Instance) NBGuideFrame::Instance->HideUI();
    PauseClock(false);
    EnableInstanceScene();
}
