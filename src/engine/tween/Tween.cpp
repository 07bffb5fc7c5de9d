#include "engine/tween/Tween.h"

namespace engine {

Tween& Tween::SetEase(Ease e) {
    ease_ = e;
    curve_.reset();
    return *this;
}
Tween& Tween::SetEase(const AnimationCurve& curve) {
    curve_ = curve;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay_ = delayLeft_ = seconds < 0.0f ? 0.0f : seconds;
    return *this;
}
Tween& Tween::SetLoops(int32_t loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}
Tween& Tween::SetTarget(const Object* target) {
    targetKey_ = target;
    targetLife_ = Handle<Object>(const_cast<Object*>(target));
    hasTargetLife_ = target != nullptr;
    return *this;
}
Tween& Tween::SetTarget(const void* key) {
    targetKey_ = key;
    targetLife_ = nullptr;
    hasTargetLife_ = false;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> f) {
    onUpdate_ = std::move(f);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> f) {
    onStepComplete_ = std::move(f);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
    onComplete_ = std::move(f);
    return *this;
}
Tween& Tween::OnComplete(NamedCall call) {
    onCompleteCall_ = std::move(call);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> f) {
    onKill_ = std::move(f);
    return *this;
}

void Tween::Pause() { paused_ = true; }
void Tween::Play() { paused_ = false; }

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (complete) {
        Complete();
        return;
    }
    active_ = false;
    if (auto f = onKill_) f();
}

void Tween::Complete() {
    if (!active_ || loops_ < 0) return;  // an endless tween has no end to jump to
    auto self = shared_from_this();
    if (!started_) {
        started_ = true;
        Startup();
    }
    completedLoops_ = loops_ - 1;
    elapsed_ = duration_;
    Finish();
}

float Tween::EasedAt(float t) const {
    if (curve_) return curve_->Evaluate(t);
    return Easing::Evaluate(ease_, t);
}

void Tween::Finish() {
    const bool backwards = loopType_ == LoopType::Yoyo && (completedLoops_ % 2) == 1;
    Apply(EasedAt(backwards ? 0.0f : 1.0f), completedLoops_);
    completedLoops_ = loops_;
    active_ = false;
    if (auto f = onUpdate_) f();
    if (auto f = onStepComplete_) f();
    if (auto f = onComplete_) f();
    if (onCompleteCall_) onCompleteCall_->Execute();
    if (auto f = onKill_) f();
}

bool Tween::Step(float deltaTime, float unscaledDeltaTime) {
    if (!active_) return false;
    if (paused_) return true;
    if (hasTargetLife_ && !targetLife_) {  // its object is gone: end quietly
        active_ = false;
        return false;
    }
    auto self = shared_from_this();  // callbacks may drop the last outside reference
    float dt = ignoreTimeScale_ ? unscaledDeltaTime : deltaTime;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return true;
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    if (!started_) {
        started_ = true;
        Startup();
    }
    elapsed_ += dt;
    while (active_ && elapsed_ >= duration_) {
        const bool last = loops_ >= 0 && completedLoops_ >= loops_ - 1;
        if (last) {
            elapsed_ = duration_;
            Finish();
            return false;
        }
        if (duration_ <= 0.0f) break;  // an endless tween of no length just sits at its end
        elapsed_ -= duration_;
        ++completedLoops_;
        if (loopType_ == LoopType::Incremental) Advance();
        if (auto f = onStepComplete_) f();
    }
    if (!active_) return false;
    float t = duration_ > 0.0f ? elapsed_ / duration_ : 1.0f;
    if (loopType_ == LoopType::Yoyo && (completedLoops_ % 2) == 1) t = 1.0f - t;
    Apply(EasedAt(t), completedLoops_);
    if (auto f = onUpdate_) f();
    return active_;
}

}  // namespace engine
