#pragma once
// Apple identities: nothing asks for one in this game; the platform side's
// named receiver starts the cloud save asked for before.
#include <string>

class AppleAuthMgr {
public:
    static void SignInWithApple() {}
    static void LoginStatus(const std::string& openId);
    // 1 upload, 2 download, -1 none.
    static inline int cloudSaveFunc = -1;
};
