#include "scene/SceneListener.h"

namespace {
// A root of the process, like the application that installs it.
std::unique_ptr<SceneListener>& Installed() {
    static std::unique_ptr<SceneListener> listener;
    return listener;
}
}  // namespace

SceneListener& SceneListener::Get() {
    static SceneListener nobody;
    SceneListener* l = Installed().get();
    return l ? *l : nobody;
}

void SceneListener::Install(std::unique_ptr<SceneListener> listener) { Installed() = std::move(listener); }
