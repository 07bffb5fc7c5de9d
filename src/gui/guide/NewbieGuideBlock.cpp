/*
 * Runs one guide step: finds its target, limits touches to it, shows the overlay and undoes all
 * this at the end. Start normally pauses the game clock and tries to show the step; while the
 * target does not exist yet, Update tries again on later calls. Exit hides the overlay, resumes
 * the clock and gives the colliders back. The manager calls these in the order Start, Update, Exit
 * and uses Reachable to give up on a step the player cannot pass. Since blocks are reused, Exit
 * has to leave no lock or saved state behind.
 */
#include "gui/guide/NewbieGuideBlock.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "gui/GameStates.h"
#include "design/GameDesignHolder.h"
#include "design/GuideDetailConf.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "gui/guide/GuideCamera.h"
#include "gui/guide/NBGuideFrame.h"
#include "gui/guide/NPCDialogFrame.h"
#include "gui/guide/NewbieGuideMgr.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/InputLock.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIPanel.h"

#include <fmt/format.h>

namespace {

using PT = NewbieGuidePassType;

GUIFrameMgr* Frames() {
    Game* g = App::Game();
    return g ? g->GUIFrameMgr() : nullptr;
}

int ActiveState() { return GameStates::Get().ActiveStateId(); }

// The guide holds a pause of its own, so no other resumer can end it.
void PauseClock(bool pause) {
    if (App::Instance() && App::TimeClock()) App::TimeClock()->Pause(pause, Clock::kPauseGuide);
}

void MouseFocus(bool on) { GameStates::Get().SetMouseFocus(on); }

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
    // Passes over a tab step when its tab is already open. The digit at index 6 counts tabs from 1
    // and tabID counts from 0, so "mf_tab3" goes with tabID 2 and the step is skipped if tab 2 is
    // current. NextStep may have started another step by then, so nothing more is done here.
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
        // Checked before the clock is paused and anything is locked; the abort ends the whole
        // guide, not only this step.
        if (!g || !g->GDHolder() || !g->GDHolder()->ScenarioConfMgr.QueryConfig(StoryGid)) {
            mgr.AbortCurrentGuide(fmt::format("guide {} step names scenario {}, which has no lines; the guide ends",
                                              mgr.CurrentNewbieGuideGid, StoryGid));
            return;
        }
    }
    PauseClock(true);
    bTargetTmDone = false;
    // With the overlay already up, the work is left to Update, which sees bTargetTmDone false and
    // shows the new target.
    if (!frames || !frames->IsActive(GUIFrameID::NBGuideFrame)) CheckToShowNBGuideUI();
    CloseSpecialUI();
}

void NewbieGuideBlock::CloseSpecialUI() {
    GUIFrameMgr* frames = Frames();
    if (frames && frames->IsActive(GUIFrameID::NPCDialogFrame)) {
        // The confirmation is dropped first so that the talk being closed cannot run it later.
        if (NPCDialogFrame::Instance) NPCDialogFrame::Instance->proccessConfirm = nullptr;
        frames->DeActive(GUIFrameID::NPCDialogFrame);
    }
    UIUtil::CloseNewRouteDoneDialog();
}

void NewbieGuideBlock::CheckToShowNBGuideUI() {
    bTargetTmDone = false;
    engine::GameObject* target = GetTransform();
    // No target yet: bTargetTmDone stays false, so Update comes back here while the step's state
    // is active.
    if (!target) return;
    bool overlay = true;
    switch (PassType) {
        case PT::NBG_PassType_ClickAnywhere_Exclusive: DisableInstanceScene(target, true); break;
        case PT::NBG_PassType_ClickOnUI_Exclusive:
        case PT::NBG_PassType_ClickOnObj_Exclusive:
        case PT::NBG_PassType_ClickOnBuilding_Exclusive:
            DisableInstanceScene(target, false);
            LockInputTo(target);
            break;
        case PT::NBG_PassType_DragIntoObj_Exclusive:
            DisableInstanceScene(target, true);
            LockInputTo(target);
            FindDragObjects();
            break;
        case PT::NBG_PassType_WaitingForComplete:
            // With no target to spare, a forced guide switches off each lockable collider.
            // bTargetTmDone stays false for this type, so Update repeats the lock and catches
            // widgets created since.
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
    // This type ignores the step's target name and takes a fixed path under the UI root.
    if (PassType == PT::NBG_PassType_ClickAnywhere)
        return root ? root->Find("ScenarioFrame(Clone)/Container/collider") : nullptr;
    if (PassType == PT::NBG_PassType_ClickOnObj_Exclusive || PassType == PT::NBG_PassType_DragIntoObj_Exclusive)
        return mArrow.mNameTarget.empty() ? nullptr : engine::GameObject::FindInScene(mArrow.mNameTarget);
    if (mArrow.mNameTarget.empty()) return nullptr;
    if (root) {
        if (engine::GameObject* tm = root->Find(mArrow.mNameTarget)) {
            // A target with Sprite2 in its name gets its collider switched on here, so even a
            // plain lookup, as from Reachable, can change the scene.
            if (mArrow.mNameTarget.find("Sprite2") != std::string::npos)
                if (auto* c = tm->GetComponent<engine::BoxCollider>()) c->SetEnabled(true);
            return tm;
        }
    }
    // Falls back to a search of the whole scene when the name is not found under the UI root.
    return engine::GameObject::FindInScene(mArrow.mNameTarget);
}

bool NewbieGuideBlock::Reachable(std::string& why) const {
    const int state = ActiveState();
    if (StateId != state) {
        why = fmt::format("it runs in state {}, state {} is active", StateId, state);
        return false;
    }
    // These wait for something else than a tap.
    if (PassType == PT::NBG_PassType_WaitingForComplete || PassType == PT::NBG_PassType_RestoreGame) return true;
    engine::GameObject* target = GetTransform();
    if (!target) {
        why = "no such object";
        return false;
    }
    if (!target->activeInHierarchy()) {
        why = "it is hidden";
        return false;
    }
    // A talk's tap goes to the overlay, which shows once the target is there.
    if (PassType == PT::NBG_PassType_ClickAnywhere_Exclusive) return true;
    const engine::Vector2 screen = engine::UIRoot::ScreenSize();
    auto onScreen = [&](engine::Vector2 p) { return p.x >= 0.0f && p.y >= 0.0f && p.x <= screen.x && p.y <= screen.y; };
    if (target->GetComponentInParent<engine::UIRoot>()) {
        const auto point = engine::UICamera::ScreenPointOf(target);
        if (!point || !onScreen(*point)) {
            why = "it is off the screen";
            return false;
        }
        const auto hits = engine::UICamera::RaycastAll(*point);
        // Only the first hit counts as on top; climbing its parents accepts a touch on a child of
        // the target.
        for (const engine::GameObject* g = hits.empty() ? nullptr : hits.front(); g; g = g->parent())
            if (g == target) return true;
        why = hits.empty() ? "nothing there takes a touch" : "it is covered by " + hits.front()->Path();
        return false;
    }
    engine::Vector3 p;
    if (!GuideCamera::ScreenPoint(target, p)) {
        why = "no camera shows it";
        return false;
    }
    // A point with z of zero or less is refused even when x and y fall on the screen.
    if (p.z <= 0.0f || !onScreen(engine::Vector2(p.x, p.y))) {
        why = "it is off the screen";
        return false;
    }
    // The lock gives an exclusive step's scene target the touch; otherwise a widget over it takes it.
    if (engine::InputLock::Holds(target)) return true;
    for (engine::GameObject* hit : engine::UICamera::RaycastAll(engine::Vector2(p.x, p.y)))
        if (hit->GetComponentInParent<engine::UIRoot>() && !hit->GetComponent<engine::UIRoot>()) {
            why = "it is covered by " + hit->Path();
            return false;
        }
    return true;
}

void NewbieGuideBlock::DisableInstanceScene(engine::GameObject* tm, bool bAcceptMouseFocus) {
    // Mouse focus is set even when the guide is not forced; only the collider lock depends on
    // Force.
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
        // A new collider can get the address of a destroyed one, so the pointer key alone is not
        // enough: the saved handle must still give the same collider.
        const bool known = it != savedIndex.end() && savedColliders[it->second].collider.Get() == c;
        // Saved once per collider: a second pass would otherwise record the off state set by the
        // lock itself, and that would be restored.
        if (!known) {
            savedIndex[c] = savedColliders.size();
            savedColliders.push_back({engine::Handle<engine::BoxCollider>(c), c->enabled()});
        }
        c->SetEnabled(c == own);
    }
}

// An exclusive step's target takes a touch on it whatever lies above it (a top layer the
// collider lock leaves alone, a screen's button over a scene object).
void NewbieGuideBlock::LockInputTo(engine::GameObject* target) {
    engine::InputLock::Set(target);
    inputLocked = true;
}

void NewbieGuideBlock::EnableInstanceScene() {
    MouseFocus(true);
    // Only a lock this step took is released, and that happens before the Force test, since
    // LockInputTo does not depend on Force.
    if (inputLocked) engine::InputLock::Set(nullptr);
    inputLocked = false;
    if (!mgr.Force) return;
    // Give back the states saved before the lock, not "everything on".
    for (auto& s : savedColliders)
        if (engine::BoxCollider* c = s.collider.Get()) c->SetEnabled(s.enabled);
    savedColliders.clear();
    savedIndex.clear();
}

void NewbieGuideBlock::FindDragObjects() {
    // Both ends are looked up anew at each showing; without a second name there is no destination.
    dragStartObject = engine::Handle<engine::GameObject>(GetTransform());
    dragDestObject = engine::Handle<engine::GameObject>(
        dragTargetName.empty() ? nullptr : engine::GameObject::FindInScene(dragTargetName));
}

void NewbieGuideBlock::Update() {
    // A step waits while another game state is active.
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
