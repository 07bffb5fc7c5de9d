/*
 * Moves an object in two tweens with a group-wide wait between them. Each member adds to a shared
 * count when its first tween ends, and Update holds the second until that count reaches the
 * group's size, which must be set from outside.
 */
#include "gui/widgets/TwoStepsFly.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenPosition.h"

void TwoStepsFly::ReadProps(const engine::PropertyBag& p) {
    dest_1 = p.GetVector3("dest_1", dest_1);
    dest_2 = p.GetVector3("dest_2", dest_2);
    delay_of_step_two = p.GetFloat("delay_of_step_two", delay_of_step_two);
    duration_1 = p.GetFloat("duration_1", duration_1);
    duration_2 = p.GetFloat("duration_2", duration_2);
}

void TwoStepsFly::Start() {
    auto* t = engine::TweenPosition::Begin(gameObject(), duration_1, dest_1);
    engine::Handle<TwoStepsFly> self(this);
    t->onFinishedActions = {[self] {
        // Counted even if this member is already gone, so the others do not wait for it forever.
        ++stepOneFinishedCountInGroup;
        if (TwoStepsFly* f = self.Get()) f->time_after_step_one_finished = 0.0f;
    }};
}

void TwoStepsFly::Update() {
    if (bStepTwoStarted || stepOneFinishedCountInGroup < AllCountInGroup) return;
    // The delay runs from the group's last arrival, not this member's own, so the members leave
    // together.
    time_after_step_one_finished += engine::Time::deltaTime;
    if (time_after_step_one_finished < delay_of_step_two) return;
    bStepTwoStarted = true;
    auto* t = engine::TweenPosition::Begin(gameObject(), duration_2, dest_2);
    engine::GameObject* go = gameObject();
    t->onFinishedActions = {[go] { engine::Object::Destroy(go); }};
}
