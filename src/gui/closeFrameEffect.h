#pragma once
// The closing effect of a window screen: the view shrinks from 1 to 0.8 and
// fades out in 0.2 s, then destroys itself.
#include "engine/core/Component.h"

class closeFrameEffect : public engine::Component {
public:
    void Start() override;
    void Update() override;

    float duration = 0.2f;
    float elapsed = 0.0f;

private:
    void Apply(float t);
};
