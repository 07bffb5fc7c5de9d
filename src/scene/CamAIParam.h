#pragma once
// The parameters of a camera behaviour (1 airport, 2 world map) as the states set them.
#include "engine/core/Transform.h"

struct CamAIParam {
    engine::Vector3 positon{0.0f};
    engine::Vector3 rotation{0.0f};
    float near = 0.3f;
    float far = 1000.0f;
    float minSize = 0.0f;
    float middleSize = 0.0f;
    float maxSize = 0.0f;
    float moveSpeed = 0.0f;
    float AutoMoveSpeed = 0.0f;
    bool movingIn = false;
};
