#pragma once
// Sets its object's world rotation once, when it starts.
#include "engine/core/Component.h"

#include <vector>

class FaceRotation : public engine::Component {
public:
    std::vector<float> angle{0.0f, 0.0f, 0.0f};
    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;
};
