/*
 * Draws one guide step: the mask's window, a shine effect on the target, a finger for tap and drag
 * steps, and a talk bubble typed line by line. UpdateBgClip is the entry point; it records the
 * target's place and size, which the mask and finger code then read. The current step and its
 * scenario are read from NBGuideFrame::Instance instead of being stored here. The shine loads
 * asynchronously and is renewed from Update when it is lost. Dialogue moves on through clicks sent
 * to SpeedUpDialog, and on a tap-anywhere step the end of the scenario also advances the guide.
 */
#include "gui/guide/NBGuideWrapper.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/widgets/KeepLayer.h"
#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "gui/TyperEffect.h"
#include "gui/UIUtil.h"
#include "gui/guide/GuideCamera.h"
#include "gui/guide/NBGuideFrame.h"
#include "gui/guide/NewbieGuideBlock.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "gui/guide/ScenarioConfig.h"
#include "gui/widgets/SwitchScreenClip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace {
using PT = NewbieGuidePassType;

// Null when there is no frame or it holds no step, so callers check the result.
NewbieGuideBlock* Step() { return NBGuideFrame::Instance ? NBGuideFrame::Instance->nbGuide : nullptr; }

// These steps get the resting finger. Tap-anywhere is left out because it has no particular spot
// to point at, and drag steps have a moving finger of their own.
bool IsTapStep(int passType) {
    return passType == PT::NBG_PassType_ClickOnUI || passType == PT::NBG_PassType_ClickOnObj ||
        passType == PT::NBG_PassType_ClickOnUI_Exclusive || passType == PT::NBG_PassType_ClickOnObj_Exclusive ||
        passType == PT::NBG_PassType_ClickOnBuilding_Exclusive;
}

// The finger's tip is its picture's upper left part: it rests below and right of the point.
const engine::Vector3 kFingerOffset(34.0f, -44.0f, 0.0f);

// A widget's position in the UI root's coordinates.
engine::Vector3 UIPosition(engine::GameObject* go) {
    engine::GameObject* root = engine::GameObject::FindInScene("UI Root");
    const engine::Vector3 world = go->transform()->position();
    return root ? root->transform()->InverseTransformPoint(world) : world;
}

// Where the overlay points at an object: a widget where it stands in the UI root, a scene
// object where the camera shows it.
engine::Vector3 OverlayPosition(engine::GameObject* go) {
    // Something counts as UI when it carries a widget itself or sits below a UI root; both
    // branches yield coordinates that can be compared and tweened between.
    if (go->GetComponent<engine::UIWidget>() || go->GetComponentInParent<engine::UIRoot>()) return UIPosition(go);
    return NBGuideWrapper::GetUIPosition(go->transform()->position());
}
}  // namespace

// The frame calls the first two by these strings, and the last two are also the names given to
// Invoke below. A renamed operation has to change in those places and in the
// kNBGuideWrapperOperations list.
NBGuideWrapper::NBGuideWrapper() {
    ExposeOperation("UpdateBgClip", [this](const engine::Variant& v) { UpdateBgClip(v.As<engine::GameObject>()); });
    ExposeOperation("SpeedUpDialog", [this](const engine::Variant&) { SpeedUpDialog(); });
    ExposeOperation("PendingDoNextTalk", [this](const engine::Variant&) { PendingDoNextTalk(); });
    ExposeOperation("PendingCloseCurrentDialogText",
                    [this](const engine::Variant&) { PendingCloseCurrentDialogText(); });
}

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kNBGuideWrapperOperations[] = {
    "UpdateBgClip",
    "SpeedUpDialog",
    "PendingDoNextTalk",
    "PendingCloseCurrentDialogText",
};
}  // namespace
const ViewNames NBGuideWrapper::kNames{kNBGuideWrapperOperations, {}};

// A key missing from the bag leaves its handle as it was, which is why the methods below test
// their handles before use.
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

// Must run after ReadProps, since both cached components are looked up through handles set there.
// Dialogue lines are asked for starting from index 1.
void NBGuideWrapper::Awake() {
    if (engine::GameObject* m = BgMask.Get()) maskCollider = m->GetComponent<engine::BoxCollider>();
    if (engine::UITexture* r = roleLeft.Get()) tp_leftRole = r->gameObject()->GetComponent<engine::TweenPosition>();
    currentDialogIndex = 1;
}

void NBGuideWrapper::Update() {
    // The shine is put back whenever it is gone and no load is running.
    if (!shineFxGo.Get() && !duringAsync && targetTrans.Get()) AttachShineFx();
}

// Dropping the handle as well lets Update see that the shine is gone and attach a fresh one when
// the view runs again.
void NBGuideWrapper::OnDisable() {
    if (engine::GameObject* fx = shineFxGo.Get()) engine::GameObject::Destroy(fx);
    shineFxGo = nullptr;
}

// The flag is shared with any load still under way, which reads it on waking and stops before
// touching this object.
void NBGuideWrapper::OnDestroy() {
    *alive_ = false;
    if (engine::GameObject* fx = shineFxGo.Get()) engine::GameObject::Destroy(fx);
}

engine::Task<void> NBGuideWrapper::AttachShineFx() {
    NewbieGuideBlock* step = Step();
    // A tap-anywhere step shines on its target just when that target is a widget.
    if (step && step->PassType == PT::NBG_PassType_ClickAnywhere_Exclusive && !targetUIWidget.Get()) co_return;
    // The target may have been destroyed or rebuilt since the step began, so the frame is told to
    // search again and the result is copied here.
    if (!targetTrans.Get() && NBGuideFrame::Instance) {
        NBGuideFrame::Instance->RefreshTarget(true);
        engine::GameObject* t = NBGuideFrame::Instance->TargetTrans();
        targetTrans = t;
        targetUIWidget = t ? t->GetComponent<engine::UIWidget>() : nullptr;
    }
    engine::GameObject* target = targetTrans.Get();
    if (!target || (targetUIWidget.Get() && !target->parent())) co_return;
    // An effect that already exists is moved to the new target instead of being loaded again.
    if (shineFxGo.Get()) {
        UpdateShineFxParam();
        co_return;
    }
    // Set before the wait so that Update, which finds no effect yet, does not start another load
    // on every frame.
    duringAsync = true;
    const bool objectStep = step && step->PassType == PT::NBG_PassType_ClickOnObj_Exclusive;
    // The coroutine keeps its own reference to the flag, because the member cannot be read once
    // the component is gone.
    std::shared_ptr<bool> alive = alive_;
    std::shared_ptr<engine::Prefab> prefab =
        co_await UIUtil::LoadPrefab(objectStep ? "Vfx/UI/fx_ui_shine1" : "Vfx/UI/fx_ui_shine");
    // Has to come before any member is touched after the wait.
    if (!*alive) co_return;
    duringAsync = false;
    shineFxPrefab = prefab;
    // The target is read from its handle again, as it may have changed or vanished during the
    // load.
    if (!prefab || !targetTrans.Get()) co_return;
    shineFxGo = prefab->Instantiate(targetTrans.Get());
    UpdateShineFxParam();
}

// Fits the effect to the present target and step. It can be called repeatedly, as it sets parent,
// transform, size and layer afresh.
void NBGuideWrapper::UpdateShineFxParam() {
    engine::GameObject* target = targetTrans.Get();
    engine::GameObject* fx = shineFxGo.Get();
    if (!target || !fx) return;
    NewbieGuideBlock* step = Step();
    const bool objectStep = step && step->PassType == PT::NBG_PassType_ClickOnObj_Exclusive;
    if (fx->parent() != target) fx->SetParent(target);
    engine::Transform* t = fx->transform();
    // Position and scale are reset because a change of parent could leave values that belonged to
    // the former target.
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalScale(engine::Vector3(1.0f));
    float startSize = 2.0f;
    int32_t layer = 5;
    if (objectStep) {
        t->SetLocalEulerAngles(engine::Vector3(45.0f, -45.0f, 0.0f));
    } else {
        t->SetLocalEulerAngles(engine::Vector3(0.0f));
        const engine::UIWidget* w = targetUIWidget.Get();
        const float width = w ? static_cast<float>(w->width()) : targetSize.x;
        // The size grows with the square root of the width and stops at 0.5, reached at 62.5
        // units. A width of 40 gives 0.4 and so a glow 200 across, while 250 would give 1 and is
        // held to 0.5, or 250 across. The inner max keeps a negative width away from the square
        // root.
        startSize = std::min(std::sqrt(std::max(width, 0.0f) / 250.0f), 0.5f);
        layer = 8;
    }
    // An object step whose target is a widget also moves to layer 8, so 5 remains just for object
    // steps on targets without one.
    if (targetUIWidget.Get()) layer = 8;
    // The effect's glow sprites stand for its particles: a start size of one is 500 units across.
    std::vector<engine::UISprite*> glows;
    fx->GetComponentsInChildren<engine::UISprite>(glows);
    for (engine::UISprite* g : glows) {
        // An object step's size of 2 makes 1000 units; a zero width would give 0, so the side is
        // held to at least 1.
        const int32_t side = std::max(1, static_cast<int32_t>(std::lround(startSize * 500.0f)));
        g->SetDimensions(side, side);
    }
    // Reusing the component keeps repeated calls from piling up several on one effect.
    KeepLayer* keep = fx->GetComponent<KeepLayer>();
    if (!keep) keep = fx->AddComponent<KeepLayer>();
    keep->layerId = layer;
}

std::string NBGuideWrapper::PortraitKey(int roleId) {
    if (roleId < 0) return {};
    // The application is checked first because this static method can be called when none exists.
    // An empty key makes ShowAvatar leave the picture alone.
    Game* g = App::Instance() ? App::Game() : nullptr;
    auto person = g && g->GDHolder() ? g->GDHolder()->GetPeopleConfig(roleId) : nullptr;
    return person ? "Textures/test/" + person->SpriteName() : std::string();
}

// The order matters: place and size are worked out first, since the mask's window and the finger
// start from them. The finger is then hidden and shown again just for drag and tap steps, so it
// does not linger from an earlier step. A null target skips the measuring and gets no tap finger.
void NBGuideWrapper::UpdateBgClip(engine::GameObject* target) {
    targetTrans = target;
    targetUIWidget = target ? target->GetComponent<engine::UIWidget>() : nullptr;
    if (engine::BoxCollider* c = maskCollider.Get()) c->SetEnabled(true);
    if (target) {
        targetPos = OverlayPosition(target);
        // A widget gives its own size; a scene sprite is scaled by 100, so 1.2 by 0.8 becomes 120
        // by 80. Anything else falls back to a fixed size, with a wider one for "dragArea".
        if (engine::UIWidget* w = targetUIWidget.Get())
            targetSize = engine::Vector2(static_cast<float>(w->width()), static_cast<float>(w->height()));
        else if (auto* sprite = target->GetComponent<engine::SpriteRenderer>()) targetSize = sprite->size * 100.0f;
        else if (target->name() == "dragArea") targetSize = engine::Vector2(600.0f, 200.0f);
        else targetSize = engine::Vector2(100.0f, 100.0f);
    }
    AttachShineFx();
    DoUpdateBgClip();
    RefreshTalk();
    ShowClickHint(false);
    NewbieGuideBlock* step = Step();
    if (step &&
        (step->PassType == PT::NBG_PassType_DragIntoObj || step->PassType == PT::NBG_PassType_DragIntoObj_Exclusive))
        ShowDragHint();
    else if (step && target && IsTapStep(step->PassType)) ShowTapHint();
}

void NBGuideWrapper::DoUpdateBgClip() {
    NewbieGuideBlock* step = Step();
    // Only the exclusive tap-anywhere step lets the mask catch touches; the others
    // let them through to the target (the guide has locked everything else).
    if (engine::BoxCollider* c = maskCollider.Get())
        c->SetEnabled(step && step->PassType == PT::NBG_PassType_ClickAnywhere_Exclusive);
    // A dark step opens the mask's clear window on the target; otherwise the mask keeps its template's look.
    if (step && step->bDarkScreen)
        if (engine::GameObject* m = BgMask.Get())
            if (auto* clip = m->GetComponent<SwitchScreenClip>()) clip->StartTween(targetPos, targetSize);
}

void NBGuideWrapper::ShowTapHint() {
    // Tap steps show where to tap too: the finger rests on the target and nods at it.
    ShowClickHint(true);
    engine::UISprite* hint = ClickHint.Get();
    if (!hint) return;
    auto* tp = hint->gameObject()->GetComponent<engine::TweenPosition>();
    // Tap and drag hints share one tween on the finger, so each sets ends, duration and style in
    // full and relies on nothing left by the other.
    if (!tp) tp = hint->gameObject()->AddComponent<engine::TweenPosition>();
    const engine::Vector3 at = targetPos + kFingerOffset;
    // For a target at (0, 0) the finger swings between (48, -58) and (34, -44), taking 0.6 seconds
    // each way.
    tp->from = at + engine::Vector3(14.0f, -14.0f, 0.0f);
    tp->to = at;
    tp->duration = 0.6f;
    tp->style = engine::UITweener::Style::PingPong;
    // Puts the finger at its start at once, so it is not seen at an old place before the tween's
    // first update.
    hint->transform()->SetLocalPosition(tp->from);
    tp->ResetToBeginning();
    tp->PlayForward();
}

// The caller must already have checked that there is a step, as it is used here without a test. If
// the destination has no name or is not in the scene, an error is logged and the finger stays
// hidden.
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
    engine::Vector3 to = OverlayPosition(dest);
    // For this one object the finger ends off its origin: a position of (200, 100) becomes (350,
    // -50).
    if (dest->name() == "顾客") to = to + engine::Vector3(150.0f, -150.0f, 0.0f);
    tp->from = targetPos;
    tp->to = to;
    tp->duration = 1.0f;
    // Looping jumps back to the start after each pass, so the finger shows the drag in one
    // direction, unlike the tap's back and forth.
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

// Shows the line at currentDialogIndex or deals with the scenario's end. Past the last line, a
// tap-anywhere step advances the guide, while other step types leave the bubble as it is and wait
// for their own action.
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
        // The text is wrapped in a colour code and its closing tag. LeftSide 0 or 1 counts as
        // left, 2 and above does not.
        ShowAvatar(line->RoleID, "[333333]" + line->DialogID() + "[-]", line->LeftSide < 2, line->DialogType);
        return;
    }
    NewbieGuideBlock* step = Step();
    if (step && step->PassType == PT::NBG_PassType_ClickAnywhere_Exclusive) {
        if (engine::GameObject* m = BgMask.Get())
            if (auto* clip = m->GetComponent<SwitchScreenClip>()) clip->DarkenWholeScreen();
        // Released before NextStep, because a reset afterwards could wipe out the scenario ShowUI
        // had stored for the following step.
        frame->StoryConfig.reset();
        Game* g = App::Game();
        if (g && g->NewbieGuideMgr()) g->NewbieGuideMgr()->NextStep();
    }
}

// Puts one line on screen: bubble and avatar first, then the portrait, then the text. An empty
// text hides the parents of both labels instead.
void NBGuideWrapper::ShowAvatar(int type, const std::string& text, bool bLeft, int dialogType) {
    currentRoleId = type;
    if (engine::GameObject* d = dialogueGroup.Get()) d->SetActive(true);
    if (engine::GameObject* a = avatarLeft.Get()) a->SetActive(true);
    // Only the left side shows a picture: the speaker's portrait when the role is a person of the tables.
    if (engine::UITexture* portrait = roleLeft.Get(); portrait && bLeft)
        if (const std::string key = PortraitKey(type); !key.empty()) portrait->mainTexture = key;
    engine::UILabel* down = avatarDialogDown.Get();
    if (text.empty()) {
        if (down && down->gameObject()->parent()) down->gameObject()->parent()->SetActive(false);
        if (engine::UILabel* up = avatarDialogUp.Get(); up && up->gameObject()->parent())
            up->gameObject()->parent()->SetActive(false);
        return;
    }
    // Just dialogue type 1 is typed into the lower bubble; for other types the work ends with the
    // bubble and portrait.
    if (dialogType != 1) return;
    TyperEffect* typer = dialogTyper.Get();
    if (typer) typer->Reset();
    if (down && down->gameObject()->parent()) down->gameObject()->parent()->SetActive(true);
    if (down) down->SetText(text);
    // When typing ends by itself, the callback marks the line as finished, which lets the next
    // click move on.
    if (typer) typer->ShowText(text, [this] { PendingCloseCurrentDialogText(); });
    dialogTextShownDelayDone = false;
    if (engine::TweenPosition* tp = tp_leftRole.Get()) {
        tp->ResetToBeginning();
        tp->PlayForward();
    }
}

// A click has two stages. While the line is still typing, it completes the text and marks it
// finished 0.1 seconds later; once that mark is set, a click asks for the next line. A click
// between the two does nothing, so a hasty double tap does not skip a line unread.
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

engine::Vector3 NBGuideWrapper::GetUIPosition(const engine::Vector3& world) {
    engine::Camera* cam = GuideCamera::Find();
    if (!cam) return engine::Vector3(0.0f);
    const engine::Vector3 s = cam->WorldToScreenPoint(world);
    // Depth is dropped, since the overlay is flat and needs just the screen's x and y.
    return UIUtil::GetUIPosition(engine::Vector3(s.x, s.y, 0.0f));
}

// Runs 0.1 seconds after NextTalk. The index goes up first, so RefreshTalk finds either the
// following line or the scenario's end.
void NBGuideWrapper::PendingDoNextTalk() {
    ++currentDialogIndex;
    RefreshTalk();
}
