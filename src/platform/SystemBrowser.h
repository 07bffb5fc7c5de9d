#pragma once
// Web pages opened in the system browser. The headless desktop has no
// browser to hand them to, so each address is logged and remembered.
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
        static std::vector<std::string> o;
        return o;
    }
};

}  // namespace platform
