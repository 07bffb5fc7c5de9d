/*
 * Connects the tween to the material colour through the shared base, which finds the renderer and
 * falls back to white without one.
 */
#pragma once
// Tints a mesh: its material's colour, every component alike.
#include "scene/effects/SpriteMaterialTweener.h"

class SpriteTweenColor : public SpriteMaterialTweener<SpriteTweenColor, engine::Color> {
public:
    engine::Color from{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color to{1.0f, 1.0f, 1.0f, 1.0f};

    // Hides the base's Blend but keeps its clamp: from 0.2 to 0.6, a factor of 1.2 gives 0.6.
    static engine::Color Blend(const engine::Color& a, const engine::Color& b, float factor) {
        return engine::Color::LerpUnclamped(a, b, std::clamp(factor, 0.0f, 1.0f));
    }
    engine::Color value() { return color(); }
    void SetValue(const engine::Color& c) { setColor(c); }
    void ReadProps(const engine::PropertyBag& p) override;
};
