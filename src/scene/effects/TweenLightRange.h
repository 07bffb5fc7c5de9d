/*
 * Without a light the range reads as 0 and writes are dropped.
 */
#pragma once
// Tweens the range of a light.
#include "scene/effects/TweenLightValue.h"

class TweenLightRange : public TweenLightValue<TweenLightRange> {
public:
    float value() {
        engine::Light* l = light();
        return l ? l->range : 0.0f;
    }
    void SetValue(float v) {
        if (engine::Light* l = light()) l->range = v;
    }
};
