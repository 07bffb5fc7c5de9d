#pragma once
// The harness's WebSocket login request, with its test defaults.
#include "online/nettest/WsData.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class LoginData : public WsData {
public:
    LoginData();
    std::string name;
    int32_t score = 1000;
    float posX = 0.996f;
    std::vector<std::string> list{"one", "two", "three"};
    std::map<std::string, int32_t> dic{{"Jan", 0}, {"Feb", 1}};
    std::string ToJsonString() const override;
};
