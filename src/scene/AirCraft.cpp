/*
 * Slides an aircraft to and from its gate with linear tweens of three seconds. Move2Gate activates
 * the object and leaves it showing, while LeaveGate ends in OnMoveToCompleted, which deactivates
 * it until the next Move2Gate.
 */
#include "scene/AirCraft.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PropertyBag.h"

AirCraft::AirCraft() {
    ExposeOperation("OnMoveToCompleted", [this](const engine::Variant&) { OnMoveToCompleted(); });
}

void AirCraft::ReadProps(const engine::PropertyBag& p) { gatePos = p.GetVector3("gatePos", gatePos); }

void AirCraft::Move2Gate() {
    gameObject()->SetActive(true);
    engine::TweenManager::DOMove(transform(), gatePos, 3.0f)->SetEase(engine::Ease::Linear);
}

void AirCraft::LeaveGate() {
    // The callback holds a handle instead of `this`, so a component that is gone when the tween
    // ends is skipped.
    engine::Handle<AirCraft> self(this);
    engine::TweenManager::DOMove(transform(), gatePos + engine::Vector3(10.0f, 0.0f, 0.0f), 3.0f)
        ->SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (AirCraft* a = self.Get()) a->OnMoveToCompleted();
        });
}

void AirCraft::OnMoveToCompleted() { gameObject()->SetActive(false); }
