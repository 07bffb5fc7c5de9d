#pragma once
// The harness's HTTP test login request.
#include <string>

struct HttpLoginData {
    std::string username;
    std::string password;
    std::string device_id;
};
