/*
 * Gives scale, alpha and position the same pop through one template, which sets up the matching
 * tween component on the object and plays it forward. A null object is ignored.
 */
#include "gui/widgets/EffectTweens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"

namespace {
constexpr float kPopDuration = 0.2f;

template <class Tw, class T>
void Pop(engine::GameObject* go, const T& from, const T& to, std::function<void()> done) {
    if (!go) return;
    // A tween component already on the object is reused, so the settings below are rewritten for
    // each pop.
    auto* t = go->GetComponent<Tw>();
    if (!t) t = go->AddComponent<Tw>();
    t->from = from;
    t->to = to;
    t->duration = kPopDuration;
    t->style = engine::UITweener::Style::Once;
    t->animationCurve = engine::AnimationCurve::Linear();
    // With 0.2 s in all, this key puts the end value at 0.02 s.
    t->animationCurve.AddKey({0.1f, 1.0f, 0.0f, 0.0f});
    // A reused component may still hold an earlier pop's completion, which must not run after this
    // one.
    t->onFinishedActions.clear();
    if (done) t->onFinishedActions.push_back(std::move(done));
    t->ResetToBeginning();
    t->Play(true);
}
}  // namespace

void PopScale(engine::GameObject* go, const engine::Vector3& from, const engine::Vector3& to, std::function<void()> done) {
    Pop<engine::TweenScale>(go, from, to, std::move(done));
}
void PopAlpha(engine::GameObject* go, float from, float to, std::function<void()> done) {
    Pop<engine::TweenAlpha>(go, from, to, std::move(done));
}
void PopPosition(engine::GameObject* go, const engine::Vector3& from, const engine::Vector3& to, std::function<void()> done) {
    Pop<engine::TweenPosition>(go, from, to, std::move(done));
}
