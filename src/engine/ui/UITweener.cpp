/*
 * Moves a factor between 0 and 1 over time and hands the shaped value to the derived tween's
 * OnUpdate. Start, Update and Play all lead to Step, which waits out the delay, advances the
 * factor, applies the style and calls Sample. started_ tells whether the start time has been
 * taken; clearing it makes the next Step take it anew, delay included.
 */
#include "engine/ui/UITweener.h"

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/PropertyBag.h"

#include <cmath>

namespace engine {

void UITweener::SetTweenFactor(float f) {
    factor_ = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
    Sample(factor_, false);
}

void UITweener::Play(bool forward) {
    forward_ = forward;
    if (!enabled()) {
        // The factor is kept, so a tween re-enabled halfway goes on from there, but after the
        // delay again.
        started_ = false;
        SetEnabled(true);
    }
    Step();
}

void UITweener::ResetToBeginning() {
    started_ = false;
    factor_ = forward_ ? 0.0f : 1.0f;
    Sample(factor_, false);
}

void UITweener::Sample(float factor, bool isFinished) {
    float v = factor < 0.0f ? 0.0f : (factor > 1.0f ? 1.0f : factor);
    switch (method) {
        case Method::Linear: break;
        case Method::EaseIn: v = Easing::Evaluate(Ease::InSine, v); break;
        case Method::EaseOut: v = Easing::Evaluate(Ease::OutSine, v); break;
        case Method::EaseInOut: v = Easing::Evaluate(Ease::InOutSine, v); break;
        case Method::BounceIn: v = Easing::Evaluate(Ease::InBounce, v); break;
        case Method::BounceOut: v = Easing::Evaluate(Ease::OutBounce, v); break;
    }
    OnUpdate(animationCurve.length() > 0 ? animationCurve.Evaluate(v) : v, isFinished);
}

void UITweener::Step() {
    if (!isActiveAndEnabled()) return;
    double now = ignoreTimeScale ? Time::UnscaledTimeAsDouble() : Time::TimeAsDouble();
    float delta = ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
    if (!started_) {
        started_ = true;
        // The first step only takes the start time; frame time from before it must not move the
        // factor.
        delta = 0.0f;
        startTime_ = now + delay;
    }
    if (now < startTime_) return;
    // The first step after the delay counts only the time past it.
    if (now - delta < startTime_) delta = static_cast<float>(now - startTime_);
    // With a duration of zero or less the factor jumps by a whole 1 and `done` holds, so a Once
    // tween ends on its first step past the delay.
    const float perSecond = duration > 0.0f ? 1.0f / duration : 0.0f;
    factor_ += duration > 0.0f ? perSecond * delta * static_cast<float>(direction()) : static_cast<float>(direction());

    if (style == Style::Loop) {
        // Keeps the fraction: 1.25 goes on at 0.25, and in reverse -0.25 at 0.75, since
        // floor(-0.25) is -1.
        if (factor_ > 1.0f) factor_ -= std::floor(factor_);
        else if (factor_ < 0.0f) factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1.0f) {
            // Folds the overshoot back: 1.2 becomes 0.8 and the direction turns.
            factor_ = 1.0f - (factor_ - std::floor(factor_));
            forward_ = !forward_;
        } else if (factor_ < 0.0f) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            forward_ = !forward_;
        }
    }

    const bool done = duration <= 0.0f || (forward_ ? factor_ >= 1.0f : factor_ <= 0.0f);
    if (style == Style::Once && done) {
        factor_ = factor_ < 0.0f ? 0.0f : (factor_ > 1.0f ? 1.0f : factor_);
        Sample(factor_, true);
        // Disabled before the calls, so one of them can Play the tween again and have it stay
        // enabled.
        SetEnabled(false);
        // A tween finishing again inside its own finished calls does not run them a second time.
        if (current != this) {
            UITweener* previous = current;
            current = this;
            const auto actions = onFinishedActions;
            NamedCall::ExecuteAll(onFinished);
            for (auto& a : actions)
                if (a) a();
            current = previous;
        }
        return;
    }
    Sample(factor_, false);
}

void UITweener::ReadProps(const PropertyBag& p) {
    method = static_cast<Method>(p.GetEnum(
        "method", {"Linear", "EaseIn", "EaseOut", "EaseInOut", "BounceIn", "BounceOut"}, static_cast<int32_t>(method)));
    style = static_cast<Style>(p.GetEnum("style", {"Once", "Loop", "PingPong"}, static_cast<int32_t>(style)));
    if (p.Has("curve")) animationCurve = p.GetCurve("curve", animationCurve);
    ignoreTimeScale = p.GetBool("ignoreTimeScale", ignoreTimeScale);
    delay = p.GetFloat("delay", delay);
    duration = p.GetFloat("duration", duration);
    tweenGroup = p.GetInt("tweenGroup", tweenGroup);
    onFinished = p.GetCalls("onFinished");
}

}  // namespace engine
