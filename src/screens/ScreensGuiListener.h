#pragma once
// The screens' side of what the shared UI services ask and tell.
#include "gui/GuiListener.h"

#include <memory>

std::unique_ptr<GuiListener> MakeScreensGuiListener();
