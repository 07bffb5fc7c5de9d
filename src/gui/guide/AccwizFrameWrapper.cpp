/*
 * Cuts the mask around the hinted widget and places the hint text beside it, in three timed steps.
 * UpdateBgClip keeps the widget and shows or hides the mask, DoUpdateBgClip starts the clip tween
 * and computes the label position, and ShowHint applies text and position after the tween's
 * duration. The later two are scheduled and cancelled by name, so those strings must stay in step
 * with the exposed operations.
 */
#include "gui/guide/AccwizFrameWrapper.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameMgr.h"
#include "gui/guide/AccwizFrame.h"
#include "gui/widgets/SwitchScreenClip.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kAccwizFrameWrapperOperations[] = {
    "UpdateBgClip",
    "DoUpdateBgClip",
    "ShowHint",
};
}  // namespace
const ViewNames AccwizFrameWrapper::kNames{kAccwizFrameWrapperOperations, {}};

AccwizFrameWrapper::AccwizFrameWrapper() {
    ExposeOperation("UpdateBgClip", [this](const engine::Variant& v) { UpdateBgClip(v.As<engine::GameObject>()); });
    ExposeOperation("DoUpdateBgClip", [this](const engine::Variant&) { DoUpdateBgClip(); });
    ExposeOperation("ShowHint", [this](const engine::Variant&) { ShowHint(); });
}

void AccwizFrameWrapper::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("BgMask")) BgMask = p.GetObject("BgMask");
    if (p.Has("ClickHint")) ClickHint = p.GetObject("ClickHint");
    if (p.Has("hintLabel")) hintLabel = p.Get<engine::UILabel>("hintLabel");
}

void AccwizFrameWrapper::UpdateBgClip(engine::GameObject* target) {
    spriteCompont = target ? target->GetComponent<engine::UIWidget>() : nullptr;
    // A target with only a collider still gets the mask, but DoUpdateBgClip then returns before
    // the clip and label for lack of a widget.
    const bool show = target && (spriteCompont || target->GetComponent<engine::BoxCollider>());
    if (engine::GameObject* m = BgMask.Get()) m->SetActive(show);
    // Steps still pending for a previous target are dropped, so they cannot run against the new
    // one.
    CancelInvoke("DoUpdateBgClip");
    CancelInvoke("ShowHint");
    Invoke("DoUpdateBgClip", 0.01f);
}

void AccwizFrameWrapper::DoUpdateBgClip() {
    engine::GameObject* mask = BgMask.Get();
    SwitchScreenClip* clip = mask ? mask->GetComponent<SwitchScreenClip>() : nullptr;
    // The mask's collider takes the texture's current size and keeps its depth, even when there is
    // no widget to hint.
    if (mask)
        if (auto* tex = mask->GetComponent<engine::UITexture>())
            if (auto* c = mask->GetComponent<engine::BoxCollider>())
                c->size =
                    engine::Vector3(static_cast<float>(tex->width()), static_cast<float>(tex->height()), c->size.z);
    engine::UIWidget* w = spriteCompont.Get();
    engine::UILabel* label = hintLabel.Get();
    if (!w || !label) return;
    engine::GameObject* root = engine::GameObject::FindInScene("UI Root");
    const engine::Vector3 pos =
        root ? root->transform()->InverseTransformPoint(w->transform()->position()) : w->transform()->position();
    const engine::Vector2 widgetSize(static_cast<float>(w->width()), static_cast<float>(w->height()));
    if (clip) clip->StartTween(pos, widgetSize);
    Game* g = App::Game();
    const float H = g && g->GUIFrameMgr() ? static_cast<float>(g->GUIFrameMgr()->AdjuestedScreenHeight()) : 1280.0f;
    const float padding = clip ? clip->padding : 0.0f;
    const engine::Vector2 size(static_cast<float>(label->width()), static_cast<float>(label->height()));
    engine::Vector3 at = pos;
    // Near the top edge the label goes below the widget, near the bottom above it, and otherwise
    // beside it, towards the centre. With H 1280 the limits are 540 and -540. At x 300, padding
    // 20, a label 200 wide and a widget 100 wide give 300 - (20 + 100 + 50) = 130.
    if (pos.y > H / 2 - 100) at.y = pos.y - (padding + size.y / 2 + widgetSize.y / 2);
    else if (pos.y < 100 - H / 2) at.y = pos.y + (padding + size.y / 2 + widgetSize.y / 2);
    else at.x = pos.x + (pos.x >= 0 ? -1.0f : 1.0f) * (padding + size.x / 2 + widgetSize.x / 2);
    hintLabelPos = at;
    Invoke("ShowHint", clip ? clip->duration : 0.0f);
}

void AccwizFrameWrapper::ShowHint() {
    engine::UILabel* l = hintLabel.Get();
    if (!l) return;
    if (AccwizFrame::Instance) l->SetText(AccwizFrame::Instance->hintText);
    l->transform()->SetLocalPosition(hintLabelPos);
}
