#pragma once
// The camera that renders the glow layer: each frame it publishes the glow colour to
// every shader and asks its camera for one render with the glow replacement shader.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

#include <string>

class glowRTCam : public engine::Component {
public:
    static constexpr const char* kShader = "Custom/glow/glow RT";
    engine::Handle<engine::Camera> mainCam;
    engine::Handle<engine::Camera> cam;
    std::string glowRTShader;
    engine::Color glowColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool bAdjustRatio = false;

    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;
    void LateUpdate() override;
};
