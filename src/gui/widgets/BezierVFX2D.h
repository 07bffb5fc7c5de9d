#pragma once
// A flight along a quadratic curve from start over an anchor to the end,
// accelerating; the object is destroyed on arrival.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <functional>
#include <vector>

class BezierVFX2D : public engine::Component {
public:
    using FlyCompleteHandler = std::function<void(int32_t)>;
    engine::Vector2 startPosition{0.0f}, endPosition{0.0f}, anchorPoint{0.0f};
    bool bStartAtOnce = true;
    int32_t Idx = 0;
    float m_Duration = 1.0f;
    float m_delay = 0.0f;
    float m_Time = 0.0f;
    bool bStarted = false;
    bool bFinished = false;
    std::vector<FlyCompleteHandler> OnFlyComplete;

    // The point at a fraction of the flight's time.
    engine::Vector2 PositionAt(float u) const;
    void Start() override;
    void Update() override { StepFly(); }
    void OnDestroy() override { OnFlyComplete.clear(); }
    void ReadProps(const engine::PropertyBag& p) override;

private:
    void StepFly();
};
