#include "engine/core/OnlineServices.h"

namespace engine {

Task<void> OnlineServices::InitializeAsync(std::string environment) {
    co_await NextFrame();
    environment_ = std::move(environment);
    initialized_ = true;
}

}  // namespace engine
