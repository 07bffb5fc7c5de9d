#pragma once
// The base of the tween components: a factor running 0..1 over `duration`
// after `delay`, shaped by the method and then the curve, once, looping or
// ping-ponging, forward or in reverse. A tween played once disables itself at
// its end and runs its finished calls.
#include "engine/core/Component.h"
#include "engine/core/OwnedField.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/NamedCall.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class UITweener : public Component {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
    enum class Style { Once, Loop, PingPong };

    Method method = Method::Linear;
    Style style = Style::Once;
    AnimationCurve animationCurve = AnimationCurve::Linear();
    bool ignoreTimeScale = true;
    float delay = 0.0f;
    float duration = 1.0f;
    int32_t tweenGroup = 0;
    std::vector<NamedCall> onFinished;
    std::vector<std::function<void()>> onFinishedActions;

    // The tween whose finished calls are running.
    static constexpr ScopedCurrent<UITweener> current{};

    float tweenFactor() const { return factor_; }
    void SetTweenFactor(float f);
    // +1 forward, -1 in reverse.
    int32_t direction() const { return forward_ ? 1 : -1; }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle() { Play(!forward_); }
    // Back to the start of the current direction, waiting for the delay again.
    void ResetToBeginning();
    // Shows the tween at a factor.
    void Sample(float factor, bool isFinished);
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    void ReadProps(const PropertyBag& p) override;
    void Start() override { Step(); }
    void Update() override { Step(); }

protected:
    virtual void OnUpdate(float factor, bool isFinished) = 0;

private:
    void Step();
    float factor_ = 0.0f;
    bool forward_ = true;
    bool started_ = false;
    double startTime_ = 0.0;
};

}  // namespace engine
