#pragma once
// Makes and steps the value tweens. A hidden runner object steps them each
// frame on the engine's time; tests may step them by hand. PauseAll pauses
// exactly the tweens running at that moment, and ResumeAll resumes exactly
// those: a tween started or paused on its own in between is left as it is.
#include "engine/tween/ValueTween.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class TweenManager {
public:
    template <class T>
    static std::shared_ptr<ValueTween<T>> To(typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set,
                                             T end, float duration) {
        auto t = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration);
        Add(t);
        return t;
    }
    // Calls `done` after `seconds` (engine seconds unless ignoreTimeScale).
    static std::shared_ptr<Tween> DelayedCall(float seconds, std::function<void()> done, bool ignoreTimeScale = false);

    // Shortcuts on a transform; the transform is the target.
    static std::shared_ptr<ValueTween<Vector3>> DOMove(Transform* t, const Vector3& to, float duration);
    static std::shared_ptr<ValueTween<Vector3>> DOLocalMove(Transform* t, const Vector3& to, float duration);
    static std::shared_ptr<ValueTween<Vector3>> DOScale(Transform* t, const Vector3& to, float duration);
    static std::shared_ptr<ValueTween<Vector3>> DOLocalRotate(Transform* t, const Vector3& euler, float duration);
    // Along the points (straight pieces at even speed), turning to face the way it goes when asked.
    static std::shared_ptr<ValueTween<float>> DOPath(Transform* t, std::vector<Vector3> points, float duration,
                                                     bool faceDirection = false);

    static void Step(float deltaTime, float unscaledDeltaTime);

    // Each returns how many tweens it touched.
    static int32_t Kill(const void* target, bool complete = false);
    static int32_t KillById(const std::string& id, bool complete = false);
    static int32_t KillAll();
    static int32_t Pause(const void* target);
    static int32_t Play(const void* target);
    static int32_t PauseAll();
    static int32_t ResumeAll();
    static bool IsTweening(const void* target);
    static int32_t ActiveCount();

private:
    static void Add(std::shared_ptr<Tween> t);
};

}  // namespace engine
