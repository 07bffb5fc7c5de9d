/*
 * Drives a view's closing by elapsed time, applying scale and alpha together until the object is
 * destroyed.
 */
#include "gui/closeFrameEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"

void closeFrameEffect::Start() {
    elapsed = 0.0f;
    Apply(0.0f);
}

void closeFrameEffect::Apply(float t) {
    transform()->SetLocalScale(engine::Vector3(1.0f - 0.2f * t));
    if (auto* panel = gameObject()->GetComponent<engine::UIPanel>()) panel->alpha = 1.0f - t;
}

void closeFrameEffect::Update() {
    elapsed += engine::Time::deltaTime;
    if (elapsed >= duration) {
        Apply(1.0f);
        engine::Object::Destroy(gameObject());
        return;
    }
    // Halfway, 0.1 of 0.2 s gives t = 0.5, so scale 0.9 and alpha 0.5.
    Apply(elapsed / duration);
}
