/*
 * Holds one float of the glow material steady or makes it pulse. With bBlink off, an enable writes
 * maxGlowFactor; with it on, Start launches an endless tween that writes through UpdateFadeIn.
 */
#include "scene/effects/glowEffect.h"

#include "engine/core/Handle.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PropertyBag.h"

void glowEffect::ReadProps(const engine::PropertyBag& p) {
    bBlink = p.GetBool("bBlink", bBlink);
    maxGlowFactor = p.GetFloat("maxGlowFactor", maxGlowFactor);
    minGlowFactor = p.GetFloat("minGlowFactor", minGlowFactor);
}

// Reads 0 until the factor has been written once.
float glowEffect::GlowFactor() const {
    auto it = glowMat.floats.find("_GlowFactor");
    return it == glowMat.floats.end() ? 0.0f : it->second;
}

void glowEffect::OnEnable() {
    if (!bBlink) UpdateFadeIn(maxGlowFactor);
}

void glowEffect::Start() {
    if (bBlink) glowBlink();
}

void glowEffect::glowBlink() {
    engine::Handle<glowEffect> self(this);
    // Both lambdas outlast this call, so the running value lives in a shared float.
    auto value = std::make_shared<float>(minGlowFactor);
    engine::TweenManager::To<float>([value] { return *value; },
                                    [self, value](float v) {
                                        *value = v;
                                        // The tween can outlive the component, hence the check
                                        // before each write.
                                        if (glowEffect* g = self.Get()) g->UpdateFadeIn(v);
                                    },
                                    maxGlowFactor, 1.0f)
        ->SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(gameObject());
}
