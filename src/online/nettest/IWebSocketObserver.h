#pragma once
// Receives the harness's WebSocket messages of the kinds it registered for.
#include "online/nettest/WsAction.h"

#include <string>

class IWebSocketObserver {
public:
    virtual ~IWebSocketObserver() = default;
    virtual void OnMessageReceived(WsAction action, const std::string& message) = 0;
};
