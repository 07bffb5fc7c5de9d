#pragma once
// Runs the network test harness's delayed calls and requests as routines of
// one object kept across scene loads.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedField.h"

#include <functional>

class CoroutineRunner : public engine::Component {
public:
    static CoroutineRunner* Instance();
    // Calls `action` after `delay` seconds of game time; a none action is skipped.
    void DelayExecute(float delay, std::function<void()> action);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // The current engine's one CoroutineRunner.
    static constexpr engine::OwnedValue<CoroutineRunner, engine::Handle<CoroutineRunner>> instance{};
};
