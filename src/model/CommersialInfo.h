#pragma once
// A sponsor campaign as the server reports it; times in Unix seconds.
#include <cstdint>
#include <memory>

struct CommersialInfo {
    int32_t category = 0;
    int32_t subType = 0;
    int64_t startTick = 0;
    int64_t endTick = 0;
    int32_t ticketCount = 0;
    int32_t param1 = 0;
    int32_t param2 = 0;
    int32_t param3 = 0;
};
