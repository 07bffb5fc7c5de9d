#pragma once
// Height fog over its camera's image: the fog material gets the camera's frustum corner
// rays every frame.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <glm/mat4x4.hpp>

class heightFog : public engine::Component {
public:
    engine::Material fogMat;
    engine::Handle<engine::Camera> cam;

    void Start() override;
    void Update() override { CalcMatrixV2(); }
    // The corner rays at the far distance, rows top-left, top-right, bottom-right, bottom-left.
    glm::mat4 CalcMatrixV2();
    // The far-plane corners' world positions instead; nothing uses it.
    glm::mat4 CalcMatrix();
};
