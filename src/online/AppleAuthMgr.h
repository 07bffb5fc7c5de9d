#pragma once
// Apple identities: nothing asks for one in this game; the platform side's
// named receiver starts the cloud save asked for before.
#include <string>

class AppleAuthMgr {
public:
    static void SignInWithApple() {}
    static void LoginStatus(const std::string& openId);
    // The cloud save asked for before the identity comes: 1 upload, 2 download, -1 none.
    // It is the current engine's run's: -1 with no engine current, where setting it keeps nothing.
    static int cloudSaveFunc();
    static void SetCloudSaveFunc(int func);
};
