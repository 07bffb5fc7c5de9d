#pragma once
// The callback run when a UI effect finishes.
#include <functional>

class UIEffect {
public:
    using ProcessComplete = std::function<void()>;
};
