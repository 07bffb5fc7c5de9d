#pragma once
// A message of the network test harness's WebSocket; its JSON carries every field by name.
#include "online/nettest/WsAction.h"

#include <string>

class WsData {
public:
    virtual ~WsData() = default;
    WsAction action = WsAction::none;
    // The JSON text of the whole record.
    virtual std::string ToJsonString() const = 0;
};
