#pragma once
#include "engine/core/Component.h"

// Hides its object once it has been shown for `delay` seconds.
class DeactiveAfterTime : public engine::Component {
public:
    void ReadProps(const engine::PropertyBag& p) override;
    void Update() override;
    // Restarts the count and shows the object.
    void Active();
    void DeactiveSelf();

    float delay = 0.0f;
    float timeAfterActive = 0.0f;
};
