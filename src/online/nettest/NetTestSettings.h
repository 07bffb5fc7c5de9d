#pragma once
// Development settings of the network test harness: its own test server's
// addresses and credentials, shared with nothing else.
#include <string>

struct NetTestSettings {
    // The addresses a harness component starts with (it keeps its own, which a test may point elsewhere).
    static inline const std::string wsUrl = "ws://127.0.0.1:8080/";
    static inline const std::string httpUrl = "http://127.0.0.1:8081/";
    static inline const std::string token = "dev-token";
    static inline const std::string userName = "tester";
    static inline const std::string password = "tester-password";
    static inline const std::string deviceId = "tester-device";
};
