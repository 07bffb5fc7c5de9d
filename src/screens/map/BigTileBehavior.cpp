/*
 * Finds a spin and two tweens on its own object in Start and sets them off again at each
 * OnPlayerPass, skipping those that are absent.
 */
#include "screens/map/BigTileBehavior.h"

#include "scene/AutoRotate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"

void BigTileBehavior::Start() {
    autoRotate = gameObject()->GetComponent<AutoRotate>();
    tp = gameObject()->GetComponent<engine::TweenPosition>();
    tr = gameObject()->GetComponent<engine::TweenRotation>();
}

void BigTileBehavior::OnPlayerPass() {
    if (AutoRotate* r = autoRotate.Get()) r->OnPlayerPass();
    for (engine::UITweener* t : {static_cast<engine::UITweener*>(tp.Get()), static_cast<engine::UITweener*>(tr.Get())})
        if (t) {
            // Without the reset a tween that had already finished would have nothing left to play
            // forward.
            t->ResetToBeginning();
            t->PlayForward();
        }
}
