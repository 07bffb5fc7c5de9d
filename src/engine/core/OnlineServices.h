#pragma once
// The engine's online services. The game only starts them for an environment and awaits the
// start; they serve nothing else on a desktop.
#include "engine/core/Runtime.h"
#include "engine/core/Task.h"

#include <string>

namespace engine {

class OnlineServices {
public:
    // Completes on a later frame, as the start of a remote service does.
    static Task<void> InitializeAsync(std::string environment);
    static bool IsInitialized() { return initialized_; }
    static const std::string& Environment() {
        static const std::string kNone;
        return environment_ ? *environment_ : kNone;
    }
    static void Reset() {
        initialized_ = false;
        environment_.reset();
    }

private:
    static constexpr bool& initialized_ = runtime.onlineInitialized;
    static constexpr std::unique_ptr<std::string>& environment_ = runtime.onlineEnvironment;
};

}  // namespace engine
