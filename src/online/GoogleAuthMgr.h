#pragma once
// The Google identity the platform side reports.
#include <string>

class GoogleAuthMgr {
public:
    // Sends "callGoogleLogin"; nothing calls it.
    static void SignInWithGoogle();
    // The bridge message "onQuickGoogleLoginSuccess" hands its "gid" here.
    static void LoginStatus(const std::string& openId) { uid = openId; }
    static const std::string& UID() { return uid; }

    static inline std::string uid;
    static inline int cloudSaveFunc = -1;
};
