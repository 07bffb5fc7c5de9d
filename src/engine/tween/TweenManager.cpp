#include "engine/tween/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
struct State {
    std::vector<std::shared_ptr<Tween>> tweens;
    std::vector<std::weak_ptr<Tween>> pausedByAll;
    // The frame step's copy of `tweens`, kept so a frame does not allocate one.
    std::vector<std::shared_ptr<Tween>> stepping;
};
// The tweens of the current engine; with none, a tween is never stepped.
State* S() { return Engine::CurrentOwned<State>(); }

// Kill or complete every match; completions may add or kill others, so work on a copy.
template <class Match>
int32_t KillMatching(Match match, bool complete) {
    State* s = S();
    if (!s) return 0;
    int32_t n = 0;
    const auto copy = s->tweens;
    for (auto& t : copy)
        if (t->IsActive() && match(*t)) {
            t->Kill(complete);
            ++n;
        }
    return n;
}
}  // namespace

void TweenManager::Add(std::shared_ptr<Tween> t) {
    State* s = S();
    if (!s) return;
    TweenRunner::Ensure();
    s->tweens.push_back(std::move(t));
}

std::shared_ptr<Tween> TweenManager::DelayedCall(float seconds, std::function<void()> done, bool ignoreTimeScale) {
    auto t = To<float>(nullptr, nullptr, 1.0f, seconds);
    t->SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(done));
    return t;
}

std::shared_ptr<ValueTween<Vector3>> TweenManager::DOMove(Transform* tr, const Vector3& to, float duration) {
    Handle<Transform> h(tr);
    auto t = To<Vector3>([h] { return h ? h->position() : Vector3(0.0f); },
                         [h](const Vector3& v) {
                             if (h) h->SetPosition(v);
                         },
                         to, duration);
    t->SetTarget(static_cast<const Object*>(tr));
    return t;
}

std::shared_ptr<ValueTween<Vector3>> TweenManager::DOLocalMove(Transform* tr, const Vector3& to, float duration) {
    Handle<Transform> h(tr);
    auto t = To<Vector3>([h] { return h ? h->localPosition() : Vector3(0.0f); },
                         [h](const Vector3& v) {
                             if (h) h->SetLocalPosition(v);
                         },
                         to, duration);
    t->SetTarget(static_cast<const Object*>(tr));
    return t;
}

std::shared_ptr<ValueTween<Vector3>> TweenManager::DOScale(Transform* tr, const Vector3& to, float duration) {
    Handle<Transform> h(tr);
    auto t = To<Vector3>([h] { return h ? h->localScale() : Vector3(1.0f); },
                         [h](const Vector3& v) {
                             if (h) h->SetLocalScale(v);
                         },
                         to, duration);
    t->SetTarget(static_cast<const Object*>(tr));
    return t;
}

std::shared_ptr<ValueTween<Vector3>> TweenManager::DOLocalRotate(Transform* tr, const Vector3& euler, float duration) {
    Handle<Transform> h(tr);
    auto t = To<Vector3>([h] { return h ? h->localEulerAngles() : Vector3(0.0f); },
                         [h](const Vector3& v) {
                             if (h) h->SetLocalEulerAngles(v);
                         },
                         euler, duration);
    t->SetTarget(static_cast<const Object*>(tr));
    return t;
}

std::shared_ptr<ValueTween<float>> TweenManager::DOPath(Transform* tr, std::vector<Vector3> points, float duration,
                                                        bool faceDirection) {
    Handle<Transform> h(tr);
    std::vector<float> lengths{0.0f};
    for (std::size_t i = 1; i < points.size(); ++i)
        lengths.push_back(lengths.back() + glm::length(points[i] - points[i - 1]));
    auto t = To<float>(
        nullptr,
        [h, points, lengths, faceDirection](const float& u) {
            if (!h || points.empty()) return;
            const float total = lengths.back();
            const float d = std::clamp(u, 0.0f, 1.0f) * total;
            std::size_t i = 1;
            while (i + 1 < points.size() && lengths[i] < d) ++i;
            if (points.size() == 1) {
                h->SetPosition(points[0]);
                return;
            }
            const float seg = lengths[i] - lengths[i - 1];
            const float f = seg > 0.0f ? (d - lengths[i - 1]) / seg : 1.0f;
            const Vector3 p = points[i - 1] + (points[i] - points[i - 1]) * f;
            h->SetPosition(p);
            const Vector3 dir = points[i] - points[i - 1];
            if (faceDirection && glm::length(dir) > 0.0f) h->SetRotation(Rotation::LookRotation(glm::normalize(dir)));
        },
        1.0f, duration);
    t->From(0.0f);
    t->SetTarget(static_cast<const Object*>(tr));
    return t;
}

void TweenManager::Step(float deltaTime, float unscaledDeltaTime) {
    State* s = S();
    if (!s) return;
    if (s->tweens.empty() && s->pausedByAll.empty()) return;
    // Tweens made by callbacks wait for the next frame. A step inside a callback
    // finds the kept buffer taken and makes its own.
    std::vector<std::shared_ptr<Tween>> copy;
    copy.swap(s->stepping);
    copy.assign(s->tweens.begin(), s->tweens.end());
    for (auto& t : copy) t->Step(deltaTime, unscaledDeltaTime);
    copy.clear();
    if (s->stepping.empty()) s->stepping.swap(copy);
    std::erase_if(s->tweens, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
    std::erase_if(s->pausedByAll, [](const std::weak_ptr<Tween>& w) {
        auto t = w.lock();
        return !t || !t->IsActive();
    });
}

int32_t TweenManager::Kill(const void* target, bool complete) {
    if (!target) return 0;
    return KillMatching([target](const Tween& t) { return t.target() == target; }, complete);
}

int32_t TweenManager::KillById(const std::string& id, bool complete) {
    return KillMatching([&id](const Tween& t) { return t.id() == id; }, complete);
}

int32_t TweenManager::KillAll() {
    State* s = S();
    if (!s) return 0;
    const int32_t n = KillMatching([](const Tween&) { return true; }, false);
    s->tweens.clear();
    s->pausedByAll.clear();
    return n;
}

int32_t TweenManager::Pause(const void* target) {
    State* s = S();
    if (!s) return 0;
    int32_t n = 0;
    for (auto& t : s->tweens)
        if (t->IsPlaying() && t->target() == target) {
            t->Pause();
            ++n;
        }
    return n;
}

int32_t TweenManager::Play(const void* target) {
    State* s = S();
    if (!s) return 0;
    int32_t n = 0;
    for (auto& t : s->tweens)
        if (t->IsActive() && !t->IsPlaying() && t->target() == target) {
            t->Play();
            ++n;
        }
    return n;
}

int32_t TweenManager::PauseAll() {
    State* s = S();
    if (!s) return 0;
    int32_t n = 0;
    for (auto& t : s->tweens)
        if (t->IsPlaying()) {
            t->Pause();
            s->pausedByAll.push_back(t);
            ++n;
        }
    return n;
}

int32_t TweenManager::ResumeAll() {
    State* s = S();
    if (!s) return 0;
    int32_t n = 0;
    for (auto& w : s->pausedByAll)
        if (auto t = w.lock(); t && t->IsActive() && !t->IsPlaying()) {
            t->Play();
            ++n;
        }
    s->pausedByAll.clear();
    return n;
}

bool TweenManager::IsTweening(const void* target) {
    State* s = S();
    if (!s) return false;
    for (auto& t : s->tweens)
        if (t->IsPlaying() && t->target() == target) return true;
    return false;
}

int32_t TweenManager::ActiveCount() {
    State* s = S();
    if (!s) return 0;
    int32_t n = 0;
    for (auto& t : s->tweens)
        if (t->IsActive()) ++n;
    return n;
}

}  // namespace engine
