#pragma once
// The opening effect of a window screen: its content scales in from 0.8 to 1 in 0.2 s.
#include "engine/core/Component.h"

class openFrameEffect : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    float duration = 0.2f;
    float elapsed = 0.0f;
};
