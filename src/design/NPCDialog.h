/*
 * Plain record of one dialogue row, its numbers zero until filled.
 */
#pragma once
#include <cstdint>
#include <string>

class NPCDialog {
public:
    int32_t id = 0;
    int32_t peopleType = 0;
    int32_t contextType = 0;
    int32_t param = 0;
    int32_t param2 = 0;
    std::string text;  // a text key
};
