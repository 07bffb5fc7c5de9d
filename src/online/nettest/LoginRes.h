#pragma once
// The harness's WebSocket login answer.
#include "online/nettest/WsData.h"

#include <cstdint>
#include <map>
#include <string>

class LoginRes : public WsData {
public:
    LoginRes() { action = WsAction::loginRes; }
    std::string token;
    int32_t seqNum = 0;
    std::map<std::string, int32_t> fields;
    std::string ToJsonString() const override;
    // False when the text is not such a record.
    static bool FromJsonString(const std::string& text, LoginRes& out);
};
