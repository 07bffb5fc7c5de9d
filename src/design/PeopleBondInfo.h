#pragma once
#include <cstdint>

// A couple: a pilot and its partner.
class PeopleBondInfo {
public:
    int32_t peopleId1 = 0;
    int32_t peopleId2 = 0;
};
