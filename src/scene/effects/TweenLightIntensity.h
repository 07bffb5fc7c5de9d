#pragma once
// Tweens the intensity of a light (the day and night light of the airport).
#include "scene/effects/TweenLightValue.h"

class TweenLightIntensity : public TweenLightValue<TweenLightIntensity> {
public:
    float value() {
        engine::Light* l = light();
        return l ? l->intensity : 0.0f;
    }
    void SetValue(float v) {
        if (engine::Light* l = light()) l->intensity = v;
    }
};
