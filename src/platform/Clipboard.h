#pragma once
// The system clipboard. The headless desktop keeps the text in the process.
#include "engine/core/Runtime.h"

#include <string>

namespace platform {

class Clipboard {
public:
    static void SetText(const std::string& text) { Value() = text; }
    static const std::string& Text() { return Value(); }

private:
    static std::string& Value() { return engine::runtime.Get<std::string>(engine::Runtime::Slot::Clipboard); }
};

}  // namespace platform
