#pragma once
// Web pages opened in the system browser. The headless desktop has no
// browser to hand them to, so each address is logged and remembered.
#include "engine/core/Runtime.h"

#include <string>
#include <vector>

namespace platform {

class SystemBrowser {
public:
    static void Open(const std::string& url);
    static const std::vector<std::string>& Opened() { return opened(); }
    static void Reset() { opened().clear(); }

private:
    static std::vector<std::string>& opened() {
        return engine::runtime.Get<std::vector<std::string>>(engine::Runtime::Slot::SystemBrowser);
    }
};

}  // namespace platform
