#pragma once
// The height fog that also asks its camera for a depth texture.
#include "scene/effects/heightFog.h"

class verticalFogUtil : public heightFog {
public:
    static constexpr int32_t kDepthMode = 1;
    void Start() override;
};
