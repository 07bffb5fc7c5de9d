#pragma once
// Keeps a camera's orthographic size equal to its parent camera's, each frame.
#include "engine/core/Component.h"

namespace engine {
class Camera;
}

class FollowCamSize : public engine::Component {
public:
    engine::Camera* parentCam = nullptr;
    engine::Camera* myCam = nullptr;
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;
};
