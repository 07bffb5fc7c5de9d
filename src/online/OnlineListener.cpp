#include "online/OnlineListener.h"

namespace {
// A root of the process, like the application that installs it.
std::unique_ptr<OnlineListener>& Installed() {
    static std::unique_ptr<OnlineListener> listener;
    return listener;
}
}  // namespace

OnlineListener& OnlineListener::Get() {
    static OnlineListener nobody;
    OnlineListener* l = Installed().get();
    return l ? *l : nobody;
}

void OnlineListener::Install(std::unique_ptr<OnlineListener> listener) { Installed() = std::move(listener); }
