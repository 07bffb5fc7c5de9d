/*
 * Plays a scale and an alpha tween together when the dialog's object is enabled and when it hides.
 * Show only activates the object and leaves the entry to OnEnable; Hide deactivates it at once or
 * after the closing tweens.
 */
#include "gui/widgets/EffectForDialogInFrame.h"

#include "gui/UIUtil.h"

#include "engine/core/GameObject.h"

namespace {
// Dialog parts pop: 0.2 s, at the end value a tenth of the way in.
constexpr float kPopSeconds = 0.2f;
}  // namespace

EffectForDialogInFrame::EffectForDialogInFrame() {
    ExposeOperation("Show", [this](const engine::Variant&) { Show(); });
    ExposeOperation("Hide", [this](const engine::Variant& v) { Hide(v.AsBool()); });
}

void EffectForDialogInFrame::OnEnable() {
    UIUtil::DoTweenScale(gameObject(), engine::Vector3(1.5f), engine::Vector3(1.0f), kPopSeconds, 0.1f, 1.0f);
    UIUtil::DoTweenAlpha(gameObject(), 0.0f, 1.0f, kPopSeconds, 0.1f, 1.0f);
}

void EffectForDialogInFrame::Show() { gameObject()->SetActive(true); }

void EffectForDialogInFrame::Hide(bool bAtOnce) {
    engine::GameObject* go = gameObject();
    if (bAtOnce) {
        go->SetActive(false);
        return;
    }
    // The object has to stay active while it shrinks, so deactivation waits for this tween's
    // completion. The fade lasts equally long and needs no callback.
    UIUtil::DoTweenScale(go, engine::Vector3(1.2f), engine::Vector3(0.5f), kPopSeconds, 0.1f, 1.0f,
                         [go] { go->SetActive(false); });
    UIUtil::DoTweenAlpha(go, 1.0f, 0.0f, kPopSeconds, 0.1f, 1.0f);
}
