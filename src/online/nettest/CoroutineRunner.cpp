/*
 * Keeps one component across scene loads and runs delayed actions as its routines. `Instance`
 * creates the object when there is none and counts on `Awake` having stored the handle by the time
 * `AddComponent` returns.
 */
#include "online/nettest/CoroutineRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/web/WebLayer.h"

namespace {
engine::Routine Delay(float delay, std::function<void()> action) {
    co_yield engine::WaitForSeconds{delay};
    if (action) action();
}
}  // namespace

CoroutineRunner* CoroutineRunner::Instance() {
    if (!instance) engine::GameObject::Create("CoroutineRunner")->AddComponent<CoroutineRunner>();
    return instance.get().Get();
}

void CoroutineRunner::Awake() {
    // A second runner gives way to the first.
    if (instance && instance.get().Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void CoroutineRunner::Update() {
    // The harness's requests may run without the game's request runner.
    engine::WebLayer::Shared().Poll(engine::Time::UnscaledTimeAsDouble());
}

void CoroutineRunner::OnDestroy() {
    // Only the runner that the handle names clears it, so the end of a surplus runner leaves the
    // first one registered.
    if (instance.get().Get() == this) instance = nullptr;
}

void CoroutineRunner::DelayExecute(float delay, std::function<void()> action) {
    StartRoutine(Delay(delay, std::move(action)));
}
