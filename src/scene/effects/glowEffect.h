#pragma once
// The scene's glow pass: the glow factor of its material, set by the day and night
// light or pulsing by itself between two factors.
#include "engine/core/Component.h"
#include "engine/render/Material.h"

class glowEffect : public engine::Component {
public:
    bool bBlink = false;
    float maxGlowFactor = 1.0f;
    float minGlowFactor = 0.5f;
    engine::Material glowMat;

    void UpdateFadeIn(float a) { glowMat.floats["_GlowFactor"] = a; }
    float GlowFactor() const;
    void glowBlink();
    void ReadProps(const engine::PropertyBag& p) override;
    void OnEnable() override;
    void Start() override;
};
