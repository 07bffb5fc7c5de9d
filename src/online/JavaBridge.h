#pragma once
// The channel to the platform side of the app. Commands are kept in memory in
// the order sent; the desktop platform side reads them from there.
#include <map>
#include <string>
#include <vector>

class JavaBridge {
public:
    struct Command {
        std::string function;
        std::map<std::string, std::string> map;
    };

    static void gameCallJava(const std::string& function, const std::map<std::string, std::string>& map);
    static const std::vector<Command>& Sent();
    static void Reset();
};
