/*
 * Each routine with a delay first yields the wait, then runs its action; an empty action still
 * waits.
 */
#include "app/DelayCallFun.h"

#include "engine/core/Log.h"

engine::Routine DelayCallFun::DoDelay(std::function<void()> action, float delaySeconds) {
    co_yield engine::WaitForSeconds{delaySeconds};
    if (action) action();
}

// Both arguments are taken by value, so the suspended routine keeps its own copies.
engine::Routine DelayCallFun::DoDelay(std::function<void(const std::string&)> action, std::string text,
                                      float delaySeconds) {
    co_yield engine::WaitForSeconds{delaySeconds};
    if (action) action(text);
}

engine::Routine DelayCallFun::DoDelay(std::function<void()>) {
    engine::Log::Error("DelayCallFun.DoDelay without a delay is not implemented");
    return engine::Routine();  // an empty routine: starting it does nothing
}
