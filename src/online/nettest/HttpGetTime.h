#pragma once
// A time request record of the harness; no operation uses it.
#include <cstdint>
#include <string>

struct HttpGetTime {
    std::string sessionID;
    int32_t timeZone = 0;
};
