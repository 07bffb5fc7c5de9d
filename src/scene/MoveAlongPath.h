#pragma once
// A walker that follows a fixed path again and again at `speed` units a second.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

#include <vector>

class MoveAlongPath : public engine::Component {
public:
    std::vector<engine::Vector3> path;
    float speed = 2.0f;
    engine::Ease easeType = engine::Ease::Linear;
    // Walks made so far (each ends in OnArriveWaitPos).
    int32_t walks = 0;

    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override { Walk(); }
    void Walk();
    void OnArriveWaitPos();
};
