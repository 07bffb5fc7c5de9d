/*
 * Adds up frame time and hides its object once the sum reaches delay; Active sets the sum to zero
 * and shows the object.
 */
#include "app/DeactiveAfterTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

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
