#pragma once
// Keeps a camera's orthographic size equal to another's, each frame.
#include "engine/core/Component.h"

namespace engine {
class Camera;
}

class KeepCamOSize : public engine::Component {
public:
    engine::Camera* mainCam = nullptr;
    engine::Camera* myCam = nullptr;
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;
};
