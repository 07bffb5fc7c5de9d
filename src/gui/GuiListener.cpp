#include "gui/GuiListener.h"

namespace {
// A root of the process, like the application that installs it.
std::unique_ptr<GuiListener>& Installed() {
    static std::unique_ptr<GuiListener> listener;
    return listener;
}
}  // namespace

GuiListener& GuiListener::Get() {
    static GuiListener nobody;
    GuiListener* l = Installed().get();
    return l ? *l : nobody;
}

void GuiListener::Install(std::unique_ptr<GuiListener> listener) { Installed() = std::move(listener); }
