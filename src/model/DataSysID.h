#pragma once
// Ids of the data systems. Callers mostly write the numbers directly.
#include <cstdint>

class DataSysID {
public:
    static constexpr int32_t DS_NO = 0;
    static constexpr int32_t DS_USER = 10;
    static constexpr int32_t DS_Shop = 11;
};
