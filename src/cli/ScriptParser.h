#pragma once
// Reads a script file's text into steps, refusing the whole script at its
// first malformed step so that nothing runs from a script that cannot finish.
#include "cli/ScriptError.h"
#include "cli/ScriptStep.h"

#include <string>
#include <vector>

class ScriptParser {
public:
    // False, with the step and the field at fault in `error`, for a malformed script.
    static bool Parse(const std::string& text, std::vector<ScriptStep>& steps, ScriptError& error);
};
