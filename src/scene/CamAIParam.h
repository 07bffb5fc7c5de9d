#pragma once
// The settings a camera behaviour takes over the camera with; both behaviours'
// records carry the same set.
#include "engine/core/Transform.h"

struct CamAIParam {
    float AutoMoveSpeed = 30.0f;
    float far = 100.0f;
    float maxSize = 0.0f;
    float middleSize = 0.0f;
    float minSize = 0.0f;
    float moveAcceler = -0.01f;
    float moveSpeed = 1.5f;
    bool movingIn = true;
    float near = 0.3f;
    engine::Vector3 positon{0.0f};
    engine::Quaternion rotation = engine::Rotation::Identity();
    float scaleSpeed = 0.04f;
};
