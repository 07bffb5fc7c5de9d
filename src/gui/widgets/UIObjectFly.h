/*
 * Declares a two-step flight whose timers and started flags belong to each object, while the
 * counters and the idle flag belong to the group. The group values are reached through static
 * OwnedField members, so a write by one member is seen by the others. Play therefore ends idling
 * for the whole group.
 */
#pragma once
// Two flights with group synchronisation: step two waits until every member
// of the group has finished step one; an idle group twinkles.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedField.h"
#include "engine/core/Transform.h"

namespace engine {
class UISprite;
}

class UIObjectFly : public engine::Component {
public:
    bool bPlay = false;
    bool bDestoryAfterComplete = true;
    engine::Vector3 dest_1{0.0f}, dest_2{0.0f};
    // Negative means that Start launches step one itself; zero or more is a wait in seconds
    // counted by Update.
    float delay_of_step_one = -1.0f;
    float delay_of_step_two = 0.0f;
    bool bFadeIn = false, bFadeOut = false;
    float duration_1 = 0.05f;
    float duration_2 = 0.25f;
    float time_after_step_one_start = 0.0f;
    float time_after_step_one_finished = 0.0f;
    // The group's progress, shared by its members: held by the running engine.
    struct Shared {
        // Number of members that must land before step two may begin and before the counters are
        // reset.
        int32_t AllCountInGroup = 0;
        int32_t stepOneFinishedCountInGroup = 0;
        int32_t stepTwoFinishedCountInGroup = 0;
        bool bIdle = false;
    };
    static constexpr engine::OwnedField<&Shared::AllCountInGroup> AllCountInGroup{};
    static constexpr engine::OwnedField<&Shared::stepOneFinishedCountInGroup> stepOneFinishedCountInGroup{};
    static constexpr engine::OwnedField<&Shared::stepTwoFinishedCountInGroup> stepTwoFinishedCountInGroup{};
    bool bStepOneStarted = false, bStepTwoStarted = false;
    engine::Handle<engine::UISprite> mySprite;
    // Alpha restored after a twinkle; taken from the sprite in Awake and replaced by SetColor.
    float originalAlpha = 1.0f;
    bool bShining = false;
    static constexpr engine::OwnedField<&Shared::bIdle> bIdle{};
    // Seconds since the last twinkle draw, counted only while the group idles and bFadeIn is set.
    float timeIdle = 0.0f;

    void Play();
    void SetColor(const engine::Color& c);
    engine::Color GetColor() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;

private:
    void StartStepOne();
    void OnTweenPostionStepOneFinished();
    void OnTweenPostionStepTwoFinished();
};
