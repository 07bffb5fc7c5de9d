#pragma once
// The reply of the harness's HTTP test login.
#include <cstdint>
#include <map>
#include <string>

struct HttpLoginResData {
    std::string token;
    int32_t uuid = 0;
    std::map<std::string, std::string> user_info;
};
