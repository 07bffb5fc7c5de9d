#include "gui/widgets/DeactiveAfterTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"

// Without its template's delay the object would hide in the frame after it shows.
void DeactiveAfterTime::ReadProps(const engine::PropertyBag& p) { delay = p.GetFloat("delay", delay); }

void DeactiveAfterTime::Update() {
    timeAfterActive += engine::Time::deltaTime;
    if (timeAfterActive >= delay) DeactiveSelf();
}

void DeactiveAfterTime::Active() {
    timeAfterActive = 0.0f;
    if (gameObject()) gameObject()->SetActive(true);
}

void DeactiveAfterTime::DeactiveSelf() {
    if (gameObject()) gameObject()->SetActive(false);
}
