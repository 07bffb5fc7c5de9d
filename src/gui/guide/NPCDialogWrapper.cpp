/*
 * Plays a talk in the bubble line by line, moving on as the player taps. StartDialog reads the
 * frame's fields and picks one of three courses: a scenario's lines, a single text, or nothing to
 * say. SpeedUpDialog handles a tap: it finishes the typing, shows the next line, or reports the
 * end to the frame. stepId is the next line to show, and bCompletedDialog means that no further
 * line follows, not that the current one has been read.
 */
#include "gui/guide/NPCDialogWrapper.h"

#include "app/App.h"
#include "app/Game.h"
#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "gui/TyperEffect.h"
#include "gui/guide/NPCDialogFrame.h"
#include "gui/guide/ScenarioConfig.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kNPCDialogWrapperOperations[] = {
    "StartDialog",
    "SpeedUpDialog",
};
}  // namespace
const ViewNames NPCDialogWrapper::kNames{kNPCDialogWrapperOperations, {}};

NPCDialogWrapper::NPCDialogWrapper() {
    // The frame calls these by name through CallWapperFunction, so the strings must match the ones
    // used there.
    ExposeOperation("StartDialog", [this](const engine::Variant&) { StartDialog(); });
    ExposeOperation("SpeedUpDialog", [this](const engine::Variant&) { SpeedUpDialog(); });
}

void NPCDialogWrapper::ReadProps(const engine::PropertyBag& p) {
    // A property missing from the bag leaves its field as it was.
    if (p.Has("dialogLabel")) dialogLabel = p.Get<engine::UILabel>("dialogLabel");
    if (p.Has("dialogTyper")) dialogTyper = p.Get<TyperEffect>("dialogTyper");
    if (p.Has("roleLeft")) roleLeft = p.Get<engine::UITexture>("roleLeft");
    if (p.Has("roleRight")) roleRight = p.Get<engine::UITexture>("roleRight");
    if (p.Has("dialogGroup")) dialogGroup = p.GetObject("dialogGroup");
    if (p.Has("nameGroup")) nameGroup = p.GetObject("nameGroup");
    if (p.Has("nameLabel")) nameLabel = p.Get<engine::UILabel>("nameLabel");
    roleLeftVisible = p.GetBool("roleLeftVisible", roleLeftVisible);
    roleRightVisible = p.GetBool("roleRightVisible", roleRightVisible);
}

void NPCDialogWrapper::Awake() {
    if (auto* l = roleLeft.Get()) tp_leftRole = l->gameObject()->GetComponent<engine::TweenPosition>();
    if (auto* r = roleRight.Get()) tp_rightRole = r->gameObject()->GetComponent<engine::TweenPosition>();
}

void NPCDialogWrapper::Start() { StartDialog(); }

void NPCDialogWrapper::StartDialog() {
    if (auto* l = roleLeft.Get()) l->gameObject()->SetActive(roleLeftVisible);
    if (auto* r = roleRight.Get()) r->gameObject()->SetActive(roleRightVisible);
    if (auto* t = dialogTyper.Get()) t->Reset();
    // Line numbers count from 1, not 0.
    stepId = 1;
    NPCDialogFrame* frame = NPCDialogFrame::Instance;
    Game* g = App::Game();
    scCfg = frame && frame->scenarioId != 0 && g && g->GDHolder()
        ? g->GDHolder()->ScenarioConfMgr.QueryConfig(frame->scenarioId)
        : nullptr;
    bCompletedDialog = false;
    if (scCfg) {
        StartShowNext();
        return;
    }
    if (!frame || frame->messageStr.empty()) {
        // Nothing to say (no text, or a scenario id without lines): the next tap closes the screen.
        if (auto* d = dialogGroup.Get()) d->SetActive(false);
        bCompletedDialog = true;
        return;
    }
    ShowAvatar(frame->roleId2Replace, frame->messageStr, true, 0);
    // A single text has no next line, so it counts as complete while still typing; a tap then
    // jumps to its end and a later one closes the screen.
    bCompletedDialog = true;
}

void NPCDialogWrapper::SpeedUpDialog() {
    TyperEffect* typer = dialogTyper.Get();
    engine::UILabel* label = dialogLabel.Get();
    // A missing label or an empty text counts as read, since there is no typing to wait for.
    const bool read = !label || label->text().empty() || (typer && typer->IsDone());
    if (bCompletedDialog) {
        if (read) {
            if (NPCDialogFrame* f = NPCDialogFrame::Instance) {
                // Cleared before the callback runs, so that afterwards a true value can only come
                // from a talk the callback started.
                f->bNewDialogAdded = false;
                f->OnDialogCompleted();
            }
        } else if (typer) {
            typer->JumpToEnd();
        }
        return;
    }
    if (read) StartShowNext();
    else if (typer) typer->JumpToEnd();
}

void NPCDialogWrapper::StartShowNext() {
    const ScenarioLineConfig* line = scCfg ? scCfg->GetLine(stepId) : nullptr;
    if (!line) {
        // A gap in the serial indexes ends the talk here.
        bCompletedDialog = true;
        return;
    }
    SetName("");
    NPCDialogFrame* frame = NPCDialogFrame::Instance;
    const int replace = frame ? frame->roleId2Replace : 0;
    // The replacement stands in only for lines with a positive RoleID: with replace 7, a line of
    // role 3 is spoken by 7, while role 0 stays 0.
    const int speaker = replace > 0 && line->RoleID > 0 ? replace : line->RoleID;
    ShowAvatar(speaker, line->DialogID(), line->LeftSide < 2, line->ExpressionType);
    ++stepId;
    if (stepId > scCfg->Count()) bCompletedDialog = true;
}

void NPCDialogWrapper::SetName(const std::string& str) {
    if (auto* n = nameGroup.Get()) n->SetActive(!str.empty());
    if (auto* l = nameLabel.Get(); l && !str.empty()) l->SetText(str);
}

std::string NPCDialogWrapper::PortraitKey(int speaker) {
    Game* g = App::Instance() ? App::Game() : nullptr;
    auto person = g && g->GDHolder() ? g->GDHolder()->GetPeopleConfig(speaker) : nullptr;
    return "Textures/test/" + (person ? person->SpriteName() : std::string("staff_0"));
}

void NPCDialogWrapper::ShowAvatar(int type, const std::string& text, bool bLeft, int) {
    if (auto* l = roleLeft.Get()) l->gameObject()->SetActive(false);
    if (auto* r = roleRight.Get()) r->gameObject()->SetActive(false);
    // A negative type shows no portrait; both were hidden above.
    if (type >= 0) {
        engine::UITexture* portrait = bLeft ? roleLeft.Get() : roleRight.Get();
        if (portrait) {
            portrait->gameObject()->SetActive(true);
            portrait->mainTexture = PortraitKey(type);
        }
        if (engine::TweenPosition* tp = bLeft ? tp_leftRole.Get() : tp_rightRole.Get()) {
            tp->ResetToBeginning();
            tp->PlayForward();
        }
    }
    // An empty text changes only the portraits; the bubble keeps what it had.
    if (text.empty()) return;
    if (auto* d = dialogGroup.Get()) d->SetActive(true);
    if (auto* l = dialogLabel.Get()) l->SetText("[333333]" + text + "[-]");
    if (auto* t = dialogTyper.Get()) t->ShowText("[333333]" + text + "[-]", nullptr);
}
