#pragma once
// Zooms its own camera between sizes 20 and 16 when a template asks.
#include "engine/core/Component.h"

namespace engine {
class Camera;
}

class TweenableCamera : public engine::Component {
public:
    engine::Camera* mainCam = nullptr;
    float duration = 1.0f;
    void Start() override;
    void StartZoomIn();
    void StartZoomOut();
    void UpdateZoomingCamera(float v);
    void OnZoomInFinished();
    void ReadProps(const engine::PropertyBag& p) override;
};
