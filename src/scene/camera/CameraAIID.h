#pragma once
#include <cstdint>

struct CameraAIID {
    static constexpr int32_t CA_Normal = 1;  // the airport
    static constexpr int32_t CA_MAP = 2;  // the world map
};
