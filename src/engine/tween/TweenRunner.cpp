/*
 * Feeds each frame's scaled and unscaled time to TweenManager::Step through one component per
 * engine, which Ensure creates on demand on an object that outlives scene loads.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
// The current engine's runner; each engine makes its own.
struct Runner {
    Handle<TweenRunner> h;
};
Handle<TweenRunner>* TheRunner() {
    Runner* r = Engine::CurrentOwned<Runner>();
    return r ? &r->h : nullptr;
}
}  // namespace

void TweenRunner::Update() { TweenManager::Step(Time::deltaTime, Time::unscaledDeltaTime); }

void TweenRunner::OnDestroy() {
    Handle<TweenRunner>* runner = TheRunner();
    // Only the registered runner ends the tweens, so destroying a second TweenRunner leaves them
    // running.
    if (runner && *runner == this) TweenManager::KillAll();
}

void TweenRunner::Ensure() {
    Handle<TweenRunner>* runner = TheRunner();
    if (!runner || *runner) return;
    GameObject* go = GameObject::Create("[Tweens]");
    if (!go) return;
    GameObject::DontDestroyOnLoad(go);
    *runner = go->AddComponent<TweenRunner>();
}

}  // namespace engine
