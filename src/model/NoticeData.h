#pragma once
// A server notice shown by the login screen.
#include <string>

struct NoticeData {
    std::string title;
    std::string contetnt;
};
