#pragma once
// The Google identity the platform side reports.
#include <string>

class GoogleAuthMgr {
public:
    // Sends "callGoogleLogin"; nothing calls it.
    static void SignInWithGoogle();
    // The bridge message "onQuickGoogleLoginSuccess" hands its "gid" here. The id is the
    // current engine's run's: empty with no engine current, where a report keeps nothing.
    static void LoginStatus(const std::string& openId);
    static const std::string& UID();

    // Nothing asks Google for a cloud save.
    static constexpr int cloudSaveFunc = -1;
};
