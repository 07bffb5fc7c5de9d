#pragma once
// Flies to a first point, waits for the whole group to get there, then flies on and is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class TwoStepsFly : public engine::Component {
public:
    engine::Vector3 dest_1{0.0f}, dest_2{0.0f};
    float delay_of_step_two = 0.0f;
    float duration_1 = 0.2f;
    float duration_2 = 0.2f;
    float time_after_step_one_finished = 0.0f;
    static inline int32_t AllCountInGroup = 0;
    static inline int32_t stepOneFinishedCountInGroup = 0;
    bool bStepTwoStarted = false;

    void Start() override;
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;
};
