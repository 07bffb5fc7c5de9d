#pragma once
// A head that turns towards its target while the target stays within about
// 3.16 units; a target that goes farther is dropped for good.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class RobotHead : public engine::Component {
public:
    engine::Transform* targetTrans = nullptr;
    float speed = 5.0f;
    engine::Vector3 axis{0.0f, 0.0f, 1.0f};
    bool bPulseRotate = false;
    bool bPaused = false;
    float timeSinceLastMove = 0.0f;
    float oldSpeed = 0.0f;

    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override { oldSpeed = speed; }
    void Update() override;
    void Play() { bPaused = false; }
    void Stop() { bPaused = true; }
    bool IsPaused() const { return bPaused; }
    engine::Transform* TargetTrans() const { return targetTrans; }
    void TargetTrans(engine::Transform* t) { targetTrans = t; }
};
