#pragma once
// Why a script stopped: the 0-based index of its step (-1: the file as a whole) and the reason.
#include <string>

struct ScriptError {
    int step = -1;
    std::string reason;
};
