#pragma once
// The online services' side of what the shared UI services ask of them.
#include "gui/GuiOnlineServices.h"

#include <memory>

std::unique_ptr<GuiOnlineServices> MakeOnlineGuiServices();
