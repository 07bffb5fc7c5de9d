#pragma once
// The texts of one key, one per language; the table holds the key.
#include <string>

class StringUnit {
public:
    std::string zh;
    std::string tw;
    std::string en;
    std::string kr;
    std::string jp;
    std::string th;
    std::string vn;
};
