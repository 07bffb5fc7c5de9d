#include "online/OnlineStateListener.h"

namespace {
// A root of the process, like the application that installs it.
std::unique_ptr<OnlineStateListener>& Installed() {
    static std::unique_ptr<OnlineStateListener> listener;
    return listener;
}
}  // namespace

OnlineStateListener& OnlineStateListener::Get() {
    static OnlineStateListener nobody;
    OnlineStateListener* l = Installed().get();
    return l ? *l : nobody;
}

void OnlineStateListener::Install(std::unique_ptr<OnlineStateListener> listener) { Installed() = std::move(listener); }
