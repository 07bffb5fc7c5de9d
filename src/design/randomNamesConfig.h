#pragma once
#include <cstdint>
#include <string>

// One row of name parts; each is a text key.
class randomNamesConfig {
public:
    int32_t id = 0;
    std::string surName;
    std::string femaleFirstName;
    std::string maleFirstName;
};
