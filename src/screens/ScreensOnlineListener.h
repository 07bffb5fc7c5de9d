#pragma once
// The screens' side of what the online services tell: each call reaches the screen that
// shows it, as the replies and grants did before they spoke through a listener.
#include "online/OnlineListener.h"

#include <memory>

std::unique_ptr<OnlineListener> MakeScreensOnlineListener();
