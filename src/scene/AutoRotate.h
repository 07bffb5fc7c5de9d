#pragma once
// Turns its object about the world y axis at `speed` degrees a second while
// playing; a passing player makes it spin five times as fast for 1.5 s.
#include "engine/core/Component.h"

class AutoRotate : public engine::Component {
public:
    float speed = 10.0f;
    bool bPlaying = true;

    void ReadProps(const engine::PropertyBag& p) override;
    void Update() override;
    void Play() { bPlaying = true; }
    void Stop() { bPlaying = false; }
    void OnPlayerPass() { boostLeft_ = 1.5f; }

private:
    float boostLeft_ = 0.0f;
};
