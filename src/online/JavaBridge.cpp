#include "online/JavaBridge.h"

namespace {
std::vector<JavaBridge::Command>& Commands() {
    static std::vector<JavaBridge::Command> c;
    return c;
}
}  // namespace

void JavaBridge::gameCallJava(const std::string& function, const std::map<std::string, std::string>& map) {
    Commands().push_back({function, map});
}

const std::vector<JavaBridge::Command>& JavaBridge::Sent() { return Commands(); }
void JavaBridge::Reset() { Commands().clear(); }
