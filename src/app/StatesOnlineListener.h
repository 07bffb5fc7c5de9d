#pragma once
// The game states' side of what the online services ask and tell.
#include "online/OnlineStateListener.h"

#include <memory>

std::unique_ptr<OnlineStateListener> MakeStatesOnlineListener();
