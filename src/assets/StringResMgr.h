#pragma once
// The one table of display texts, looked up by key in the current language.
#include <cstdint>
#include <string>

class StringResMgr {
public:
    StringResMgr();
};
