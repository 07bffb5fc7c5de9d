#pragma once
// Blurs its camera's image: the blur material's parameters, fed every frame for the
// window's full-screen pass (headless, nothing is drawn).
#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>

class FastBlur : public engine::Component {
public:
    std::string curShader;  // none: the image passes unchanged
    float blurRadius = 1.0f;
    float fSampleDist = 1.0f;
    float fSampleStrength = 2.2f;
    std::unique_ptr<engine::Material> curMaterial;

    // Made from the shader on first use.
    engine::Material* material();
    void SetBlurRadius(float b) { blurRadius = b; }
    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;
    void Update() override;
    void OnDisable() override { curMaterial.reset(); }
    // The render step: the parameters of the pass; false when the image is copied unchanged.
    bool OnRenderImage();
};
