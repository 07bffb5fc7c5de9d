#pragma once
#include "app/GameEvent.h"

#include <functional>

// An event that runs its own handler when delivered.
class AutoRunEvent : public GameEvent {
public:
    using HandlerDelegate = std::function<void()>;
    static constexpr const char* Name = "AutoRun";
    explicit AutoRunEvent(HandlerDelegate handler, float delay = 0.0f)
        : GameEvent(Name, delay), Handler(std::move(handler)) {}
    HandlerDelegate Handler;
};
