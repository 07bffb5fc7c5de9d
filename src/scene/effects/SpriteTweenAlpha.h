#pragma once
// Fades a mesh: the alpha of its material's colour, keeping red, green and blue.
#include "scene/effects/SpriteMaterialTweener.h"

class SpriteTweenAlpha : public SpriteMaterialTweener<SpriteTweenAlpha, float> {
public:
    float from = 1.0f;
    float to = 1.0f;

    float value() { return color().a; }
    void SetValue(float a) {
        engine::Color c = color();
        c.a = a;
        setColor(c);
    }
    void ReadProps(const engine::PropertyBag& p) override;
};
