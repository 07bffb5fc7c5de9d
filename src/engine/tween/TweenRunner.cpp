#include "engine/tween/TweenRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
Handle<TweenRunner>& Runner() {
    static Handle<TweenRunner> h;
    return h;
}
}  // namespace

void TweenRunner::Update() { TweenManager::Step(Time::deltaTime, Time::unscaledDeltaTime); }

void TweenRunner::OnDestroy() {
    if (Runner() == this) TweenManager::KillAll();
}

void TweenRunner::Ensure() {
    if (Runner() || !Engine::Current()) return;
    GameObject* go = GameObject::Create("[Tweens]");
    if (!go) return;
    GameObject::DontDestroyOnLoad(go);
    Runner() = go->AddComponent<TweenRunner>();
}

}  // namespace engine
