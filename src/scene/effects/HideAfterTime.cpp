/*
 * Waits, starts the alpha tween, and destroys the object when that tween finishes.
 */
#include "scene/effects/HideAfterTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/PropertyBag.h"

void HideAfterTime::ReadProps(const engine::PropertyBag& p) {
    duration = p.GetFloat("duration", duration);
    ta = p.Get<engine::TweenAlpha>("ta");
}

void HideAfterTime::OnEnable() {
    // Held off here so the fade cannot start before the wait is over.
    if (engine::TweenAlpha* t = ta.Get()) t->SetEnabled(false);
    StartRoutine(WaitAndFade());
}

// The routine stops with the component; the destroy at the fade's end ends it for good.
engine::Routine HideAfterTime::WaitAndFade() {
    for (;;) {
        co_yield engine::WaitForSeconds{duration};
        if (engine::TweenAlpha* t = ta.Get()) {
            t->SetEnabled(true);
            t->PlayForward();
            // The tween's callback may run after this component is gone; the handle then comes up
            // empty, where a plain pointer would dangle.
            engine::Handle<HideAfterTime> self(this);
            t->onFinishedActions.push_back([self] {
                if (HideAfterTime* h = self.Get()) h->DestorySelf();
            });
        }
    }
}

void HideAfterTime::DestorySelf() {
    // Detached first, so the parent no longer counts it as a child when the destroy is requested.
    gameObject()->transform()->SetParent(nullptr);
    engine::Object::Destroy(gameObject());
}
