/*
 * Looks up its cameras in Start, then in LateUpdate republishes the glow colour and sets the
 * replacement shader again every frame.
 */
#include "scene/effects/glowRTCam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Device.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/PropertyBag.h"

void glowRTCam::ReadProps(const engine::PropertyBag& p) {
    glowColor = p.GetColor("glowColor", glowColor);
    bAdjustRatio = p.GetBool("bAdjustRatio", bAdjustRatio);
}

void glowRTCam::Start() {
    cam = gameObject()->GetComponent<engine::Camera>();
    mainCam = engine::Camera::main();
    glowRTShader = kShader;
    engine::Camera* c = cam.Get();
    const engine::Device& d = engine::Device::Current();
    // Keeps the target's height and fits its width to the screen's shape: a 1920x1080 screen and a
    // height of 256 give 455, the fraction cut off. A zero height would break the division or the
    // result, so it skips the step.
    if (bAdjustRatio && c && c->targetTextureHeight > 0 && d.screenHeight > 0)
        c->targetTextureWidth =
            static_cast<int32_t>(static_cast<float>(d.screenWidth) / static_cast<float>(d.screenHeight) *
                                 static_cast<float>(c->targetTextureHeight));
}

void glowRTCam::LateUpdate() {
    engine::RenderSettings::globalColors["_CustomGlowColor"] = glowColor;
    if (engine::Camera* c = cam.Get()) c->replacementShader = glowRTShader;
}
