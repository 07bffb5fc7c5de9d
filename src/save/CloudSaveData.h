#pragma once
// The three Base64 texts of a cloud save with their player; nothing fills it.
#include <cstdint>
#include <string>

struct CloudSaveData {
    int32_t userId = 0;
    std::string data1;
    std::string data2;
    std::string data3;
};
