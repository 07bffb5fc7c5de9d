#include "gui/guide/NBGuideWrapper.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/TyperEffect.h"
#include "gui/guide/NBGuideFrame.h"
#include "gui/guide/NewbieGuideBlock.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "gui/guide/ScenarioConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace {
using PT = NewbieGuidePassType;

NewbieGuideBlock* Step() { return NBGuideFrame::Instance ? NBGuideFrame::Instance->nbGuide : nullptr; }

// A position in the UI root's coordinates.
engine::Vector3 UIPosition(engine::GameObject* go) {
    engine::GameObject* root = engine::GameObject::FindInScene("UI Root");
    const engine::Vector3 world = go->transform()->position();
    return root ? root->transform()->InverseTransformPoint(world) : world;
}
}  // namespace

NBGuideWrapper::NBGuideWrapper() {
    ExposeOperation("UpdateBgClip", [this](const engine::Variant& v) { UpdateBgClip(v.As<engine::GameObject>()); });
    ExposeOperation("SpeedUpDialog", [this](const engine::Variant&) { SpeedUpDialog(); });
    ExposeOperation("PendingDoNextTalk", [this](const engine::Variant&) { PendingDoNextTalk(); });
    ExposeOperation("PendingCloseCurrentDialogText",
                    [this](const engine::Variant&) { PendingCloseCurrentDialogText(); });
}

void NBGuideWrapper::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("BgMask")) BgMask = p.GetObject("BgMask");
    if (p.Has("ClickHint")) ClickHint = p.Get<engine::UISprite>("ClickHint");
    if (p.Has("avatarLeft")) avatarLeft = p.GetObject("avatarLeft");
    if (p.Has("roleLeft")) roleLeft = p.Get<engine::UITexture>("roleLeft");
    if (p.Has("avatarDialogDown")) avatarDialogDown = p.Get<engine::UILabel>("avatarDialogDown");
    if (p.Has("avatarDialogUp")) avatarDialogUp = p.Get<engine::UILabel>("avatarDialogUp");
    if (p.Has("dialogueGroup")) dialogueGroup = p.GetObject("dialogueGroup");
    if (p.Has("dialogTyper")) dialogTyper = p.Get<TyperEffect>("dialogTyper");
    if (p.Has("nameGroup")) nameGroup = p.GetObject("nameGroup");
    if (p.Has("nameLabel")) nameLabel = p.Get<engine::UILabel>("nameLabel");
}

void NBGuideWrapper::Awake() {
    if (engine::GameObject* m = BgMask.Get()) maskCollider = m->GetComponent<engine::BoxCollider>();
    if (engine::UITexture* r = roleLeft.Get()) tp_leftRole = r->gameObject()->GetComponent<engine::TweenPosition>();
    currentDialogIndex = 1;
}

void NBGuideWrapper::UpdateBgClip(engine::GameObject* target) {
    targetTrans = target;
    targetUIWidget = target ? target->GetComponent<engine::UIWidget>() : nullptr;
    if (engine::BoxCollider* c = maskCollider.Get()) c->SetEnabled(true);
    if (target) {
        targetPos = UIPosition(target);
        if (engine::UIWidget* w = targetUIWidget.Get())
            targetSize = engine::Vector2(static_cast<float>(w->width()), static_cast<float>(w->height()));
        else if (target->name() == "dragArea") targetSize = engine::Vector2(600.0f, 200.0f);
        else targetSize = engine::Vector2(100.0f, 100.0f);
    }
    DoUpdateBgClip();
    RefreshTalk();
    ShowClickHint(false);
    if (NewbieGuideBlock* step = Step(); step &&
        (step->PassType == PT::NBG_PassType_DragIntoObj || step->PassType == PT::NBG_PassType_DragIntoObj_Exclusive))
        ShowDragHint();
}

void NBGuideWrapper::DoUpdateBgClip() {
    NewbieGuideBlock* step = Step();
    // Only the exclusive tap-anywhere step lets the mask catch touches; the others
    // let them through to the target (the guide has locked everything else).
    if (engine::BoxCollider* c = maskCollider.Get())
        c->SetEnabled(step && step->PassType == PT::NBG_PassType_ClickAnywhere_Exclusive);
}

void NBGuideWrapper::ShowDragHint() {
    NewbieGuideBlock* step = Step();
    if (step->dragTargetName.empty()) {
        engine::Log::Error("Error! Drag target name is empty");
        return;
    }
    engine::GameObject* dest = engine::GameObject::FindInScene(step->dragTargetName);
    if (!dest) {
        engine::Log::Error("Error! cannot find {}", step->dragTargetName);
        return;
    }
    ShowClickHint(true);
    engine::UISprite* hint = ClickHint.Get();
    if (!hint) return;
    auto* tp = hint->gameObject()->GetComponent<engine::TweenPosition>();
    if (!tp) tp = hint->gameObject()->AddComponent<engine::TweenPosition>();
    engine::Vector3 to = UIPosition(dest);
    if (dest->name() == "顾客") to = to + engine::Vector3(150.0f, -150.0f, 0.0f);
    tp->from = targetPos;
    tp->to = to;
    tp->duration = 1.0f;
    tp->style = engine::UITweener::Style::Loop;
    tp->ResetToBeginning();
    tp->PlayForward();
}

void NBGuideWrapper::ShowClickHint(bool bShow) {
    if (engine::UISprite* h = ClickHint.Get()) h->gameObject()->SetActive(bShow);
}

void NBGuideWrapper::ShowBgMask() {
    if (engine::GameObject* m = BgMask.Get()) m->SetActive(true);
}

void NBGuideWrapper::RefreshTalk() {
    NBGuideFrame* frame = NBGuideFrame::Instance;
    if (!frame) return;
    if (frame->storyID == 0) {
        if (engine::GameObject* a = avatarLeft.Get()) a->SetActive(false);
        if (engine::GameObject* d = dialogueGroup.Get()) d->SetActive(false);
        return;
    }
    if (!frame->StoryConfig) {
        engine::Log::Error("错误！引导UI的StoryConfig为空！storyID = {}", frame->storyID);
        return;
    }
    if (engine::GameObject* n = nameGroup.Get()) n->SetActive(false);
    if (const ScenarioLineConfig* line = frame->StoryConfig->GetLine(currentDialogIndex)) {
        ShowAvatar(line->RoleID, "[333333]" + line->DialogID() + "[-]", line->LeftSide < 2, line->DialogType);
        return;
    }
    NewbieGuideBlock* step = Step();
    if (step && step->PassType == PT::NBG_PassType_ClickAnywhere_Exclusive) {
        frame->StoryConfig.reset();
        Game* g = App::Game();
        if (g && g->NewbieGuideMgr()) g->NewbieGuideMgr()->NextStep();
    }
}

void NBGuideWrapper::ShowAvatar(int type, const std::string& text, bool bLeft, int dialogType) {
    currentRoleId = type;
    if (engine::GameObject* d = dialogueGroup.Get()) d->SetActive(true);
    if (engine::GameObject* a = avatarLeft.Get()) a->SetActive(true);
    engine::UILabel* down = avatarDialogDown.Get();
    if (text.empty()) {
        if (down && down->gameObject()->parent()) down->gameObject()->parent()->SetActive(false);
        if (engine::UILabel* up = avatarDialogUp.Get(); up && up->gameObject()->parent())
            up->gameObject()->parent()->SetActive(false);
        return;
    }
    if (dialogType != 1) return;
    TyperEffect* typer = dialogTyper.Get();
    if (typer) typer->Reset();
    if (down && down->gameObject()->parent()) down->gameObject()->parent()->SetActive(true);
    if (down) down->SetText(text);
    if (typer) typer->ShowText(text, [this] { PendingCloseCurrentDialogText(); });
    dialogTextShownDelayDone = false;
    if (engine::TweenPosition* tp = tp_leftRole.Get()) {
        tp->ResetToBeginning();
        tp->PlayForward();
    }
    (void)bLeft;
}

void NBGuideWrapper::SpeedUpDialog() {
    engine::UILabel* down = avatarDialogDown.Get();
    if (!down || !down->gameObject()->activeInHierarchy()) return;
    TyperEffect* typer = dialogTyper.Get();
    if (!down->text().empty() && typer && !typer->IsDone()) {
        typer->JumpToEnd();
        Invoke("PendingCloseCurrentDialogText", 0.1f);
        return;
    }
    if (dialogTextShownDelayDone) NextTalk();
}

engine::Vector3 NBGuideWrapper::GetUIPosition(engine::Vector2 screen) {
    const engine::Vector2 size = engine::UIRoot::ScreenSize();
    engine::GameObject* root = engine::GameObject::FindInScene("UI Root");
    const engine::UIRoot* ui = root ? root->GetComponent<engine::UIRoot>() : nullptr;
    const float H = ui ? static_cast<float>(ui->manualHeight) : size.y;
    if (size.x <= 0.0f || size.y <= 0.0f) return engine::Vector3(0.0f);
    return engine::Vector3(H * size.x / size.y * (screen.x / size.x - 0.5f), H * (screen.y / size.y - 0.5f), 0.0f);
}

void NBGuideWrapper::PendingDoNextTalk() {
    ++currentDialogIndex;
    RefreshTalk();
}
