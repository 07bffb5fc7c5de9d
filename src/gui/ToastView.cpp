/*
 * Shows a line for as long as its fade runs: enabling the object rewinds and plays the tweens, and
 * the end of the fade disables it again. Showing a message is therefore mostly a matter of setting
 * the text and switching the object on, with OnEnable and OnDisable doing the rest.
 */
#include "gui/ToastView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

ToastView::ToastView() {
    // Invoke in ShowMessage names this operation, so the two strings must match.
    ExposeOperation("SetSelfActive", [this](const engine::Variant&) { SetSelfActive(); });
    ExposeOperation("OnToastFadeOut", [this](const engine::Variant&) { OnToastFadeOut(); });
}

void ToastView::Awake() {
    engine::GameObject* msg = gameObject()->Find("msg");
    MessageLabel = msg ? msg->GetComponent<engine::UILabel>() : nullptr;
    TP = gameObject()->GetComponent<engine::TweenPosition>();
    TA = gameObject()->GetComponent<engine::TweenAlpha>();
    engine::GameObject* b = gameObject()->Find("bg");
    bg = b ? b->GetComponent<engine::UISprite>() : nullptr;
}

void ToastView::OnEnable() {
    for (int32_t i = 0; i < gameObject()->childCount(); ++i) {
        engine::GameObject* c = gameObject()->GetChild(i);
        if (c && c->name() == "Camera")
            if (auto* tp = c->GetComponent<engine::TweenPosition>()) TP = tp;
    }
    // Added on enable and cleared on disable, so repeated shows do not pile up handlers on the
    // same tween.
    if (TA) TA->onFinishedActions.push_back([this] { OnToastFadeOut(); });
    for (engine::UITweener* t : {static_cast<engine::UITweener*>(TP), static_cast<engine::UITweener*>(TA)}) {
        if (!t) continue;
        t->ResetToBeginning();
        t->PlayForward();
    }
}

void ToastView::OnDisable() {
    if (TA) TA->onFinishedActions.clear();
}

void ToastView::ShowMessage(const std::string& message) {
    // The template is stored hidden, so the first show may come before Awake.
    if (!MessageLabel) Awake();
    if (MessageLabel) MessageLabel->SetText(message);
    if (!gameObject()->activeInHierarchy()) {
        // Switching on leads to OnEnable, which starts the tweens, so nothing more is needed here.
        gameObject()->SetActive(true);
        return;
    }
    // Shown again: the tweens start over a moment later.
    gameObject()->SetActive(false);
    Invoke("SetSelfActive", 0.1f);
}

void ToastView::SetSelfActive() { gameObject()->SetActive(true); }
void ToastView::OnToastFadeOut() { gameObject()->SetActive(false); }
