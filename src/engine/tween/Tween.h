#pragma once
// A running value change: after its delay it moves a value from its start to
// its end over its duration, eased, once or in loops (restarting, going back
// and forth, or adding up), with update and completion callbacks (code, or a
// named operation on an object). Made and stepped by TweenManager.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/ui/NamedCall.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    // Setters return the tween, so a tween is set up in one chain.
    Tween& SetEase(Ease e);
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    // `loops` plays in all; -1 for ever.
    Tween& SetLoops(int32_t loops, LoopType type = LoopType::Restart);
    // What "stop by target" finds it by; an engine object also ends the tween when destroyed.
    Tween& SetTarget(const Object* target);
    Tween& SetTarget(const void* key);
    Tween& SetId(std::string id);
    // Runs on unscaled time when true.
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& OnUpdate(std::function<void()> f);
    Tween& OnStepComplete(std::function<void()> f);
    Tween& OnComplete(std::function<void()> f);
    Tween& OnComplete(NamedCall call);
    Tween& OnKill(std::function<void()> f);

    void Pause();
    void Play();
    // Ends it; with `complete`, jumps to the end and runs its completion first.
    void Kill(bool complete = false);
    // Jumps to the end of the last loop and completes.
    void Complete();

    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && !paused_; }
    float Duration() const { return duration_; }
    float Elapsed() const { return elapsed_; }
    float Delay() const { return delay_; }
    int32_t CompletedLoops() const { return completedLoops_; }
    const void* target() const { return targetKey_; }
    const std::string& id() const { return id_; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }

    // Steps by a frame's time. False once it has ended.
    bool Step(float deltaTime, float unscaledDeltaTime);

protected:
    explicit Tween(float duration) : duration_(duration < 0.0f ? 0.0f : duration) {}
    // Takes the start value (when the delay is over).
    virtual void Startup() {}
    // Shows the eased position 0..1 of the current loop; `loop` counts the loops played.
    virtual void Apply(float eased, int32_t loop) = 0;
    // For incremental loops: the end becomes the start of the next.
    virtual void Advance() {}

private:
    float EasedAt(float t) const;
    void Finish();

    float duration_;
    float delay_ = 0.0f;
    float delayLeft_ = 0.0f;
    float elapsed_ = 0.0f;
    int32_t loops_ = 1;
    int32_t completedLoops_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    std::optional<AnimationCurve> curve_;
    const void* targetKey_ = nullptr;
    Handle<Object> targetLife_;
    bool hasTargetLife_ = false;
    std::string id_;
    bool ignoreTimeScale_ = false;
    bool active_ = true;
    bool paused_ = false;
    bool started_ = false;
    std::function<void()> onUpdate_, onStepComplete_, onComplete_, onKill_;
    std::optional<NamedCall> onCompleteCall_;
};

}  // namespace engine
