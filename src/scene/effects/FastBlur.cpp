/*
 * Keeps a blur material's parameters in step with the component's fields. Each update limits the
 * radius, then writes the three values, creating the material when first needed. Start switches
 * the component off where image effects are unsupported.
 */
#include "scene/effects/FastBlur.h"

#include "engine/render/RenderSettings.h"
#include "engine/ui/PropertyBag.h"

#include <algorithm>

void FastBlur::ReadProps(const engine::PropertyBag& p) {
    curShader = p.GetString("curShader", curShader);
    blurRadius = p.GetFloat("blurRadius", blurRadius);
    fSampleDist = p.GetFloat("fSampleDist", fSampleDist);
    fSampleStrength = p.GetFloat("fSampleStrength", fSampleStrength);
}

engine::Material* FastBlur::material() {
    if (!curMaterial) {
        curMaterial = std::make_unique<engine::Material>();
        // The shader is copied only here, so a later change of curShader takes effect once the
        // material has been dropped and remade.
        curMaterial->shader = curShader;
    }
    return curMaterial.get();
}

void FastBlur::Start() {
    if (!engine::RenderSettings::supportsImageEffects) SetEnabled(false);
}

void FastBlur::Update() {
    blurRadius = std::clamp(blurRadius, 0.0f, 50.0f);
    OnRenderImage();
}

bool FastBlur::OnRenderImage() {
    if (curShader.empty()) return false;
    engine::Material* m = material();
    m->floats["_BlurRadius"] = blurRadius;
    m->floats["_fSampleDist"] = fSampleDist;
    m->floats["_fSampleStrength"] = fSampleStrength;
    return true;
}
