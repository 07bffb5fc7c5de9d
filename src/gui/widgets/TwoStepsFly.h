#pragma once
// Flies to a first point, waits for the whole group to get there, then flies on and is destroyed.
#include "engine/core/Component.h"
#include "engine/core/OwnedField.h"
#include "engine/core/Transform.h"

class TwoStepsFly : public engine::Component {
public:
    engine::Vector3 dest_1{0.0f}, dest_2{0.0f};
    float delay_of_step_two = 0.0f;
    float duration_1 = 0.2f;
    float duration_2 = 0.2f;
    float time_after_step_one_finished = 0.0f;
    // The group's progress, shared by its members: held by the running engine.
    struct Shared {
        int32_t AllCountInGroup = 0;
        int32_t stepOneFinishedCountInGroup = 0;
    };
    static constexpr engine::OwnedField<&Shared::AllCountInGroup> AllCountInGroup{};
    static constexpr engine::OwnedField<&Shared::stepOneFinishedCountInGroup> stepOneFinishedCountInGroup{};
    bool bStepTwoStarted = false;

    void Start() override;
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;
};
