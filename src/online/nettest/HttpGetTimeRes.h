#pragma once
// The reply of the harness's HTTP test time request.
#include <cstdint>
#include <string>

struct HttpGetTimeRes {
    std::string time;
    int32_t uuid = 0;
};
