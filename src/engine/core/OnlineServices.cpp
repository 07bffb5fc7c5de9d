/*
 * Waits for NextFrame before storing the environment, so IsInitialized stays false until the
 * coroutine resumes.
 */
#include "engine/core/OnlineServices.h"

#include <memory>

namespace engine {

Task<void> OnlineServices::InitializeAsync(std::string environment) {
    co_await NextFrame();
    environment_ = std::make_unique<std::string>(std::move(environment));
    initialized_ = true;
}

}  // namespace engine
