#pragma once
// Delayed calls as frame-stepped routines; the caller starts them on its own
// component (StartRoutine), so they stop with it. Delays count engine time.
#include "engine/core/Routine.h"

#include <functional>
#include <string>

class DelayCallFun {
public:
    static engine::Routine DoDelay(std::function<void()> action, float delaySeconds);
    static engine::Routine DoDelay(std::function<void(const std::string&)> action, std::string text,
                                   float delaySeconds);
    // Not supported: reports an error and runs nothing.
    static engine::Routine DoDelay(std::function<void()> action);
};
