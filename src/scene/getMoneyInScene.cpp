/*
 * Shows an amount on a price label and replays its position tween from the start; the tween's end
 * hides the label again.
 */
#include "scene/getMoneyInScene.h"

#include "gui/widgets/priceInfo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenPosition.h"

void getMoneyInScene::ReadProps(const engine::PropertyBag& p) {
    price = p.Get<priceInfo>("price");
    tp = p.Get<engine::TweenPosition>("tp");
}

void getMoneyInScene::Awake() {
    ExposeOperation("Show", [this](const engine::Variant& v) { Show(v.AsInt()); });
}

void getMoneyInScene::Show(int32_t money) {
    if (priceInfo* label = price.Get()) {
        label->gameObject()->SetActive(true);
        label->SetText(money, 0, true);
    }
    engine::TweenPosition* tween = tp.Get();
    if (!tween) return;
    tween->ResetToBeginning();
    tween->PlayForward();
    // The finish action is added at most once, and not when the tween already has a handler in
    // either list. Without the flag and the checks, repeated calls could pile up actions.
    if (!finishAdded_ && tween->onFinished.empty() && tween->onFinishedActions.empty()) {
        finishAdded_ = true;
        engine::Handle<getMoneyInScene> self(this);
        // Captures a handle, not this, as the tween may outlive the component.
        tween->onFinishedActions.emplace_back([self] {
            if (auto* me = self.Get()) me->OnTweenFinish();
        });
    }
}

void getMoneyInScene::OnTweenFinish() {
    if (priceInfo* label = price.Get()) label->gameObject()->SetActive(false);
}
