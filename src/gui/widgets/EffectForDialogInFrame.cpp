#include "gui/widgets/EffectForDialogInFrame.h"

#include "gui/widgets/EffectTweens.h"

#include "engine/core/GameObject.h"

EffectForDialogInFrame::EffectForDialogInFrame() {
    ExposeOperation("Show", [this](const engine::Variant&) { Show(); });
    ExposeOperation("Hide", [this](const engine::Variant& v) { Hide(v.AsBool()); });
}

void EffectForDialogInFrame::OnEnable() {
    PopScale(gameObject(), engine::Vector3(1.5f), engine::Vector3(1.0f));
    PopAlpha(gameObject(), 0.0f, 1.0f);
}

void EffectForDialogInFrame::Show() { gameObject()->SetActive(true); }

void EffectForDialogInFrame::Hide(bool bAtOnce) {
    engine::GameObject* go = gameObject();
    if (bAtOnce) {
        go->SetActive(false);
        return;
    }
    PopScale(go, engine::Vector3(1.2f), engine::Vector3(0.5f), [go] { go->SetActive(false); });
    PopAlpha(go, 1.0f, 0.0f);
}
