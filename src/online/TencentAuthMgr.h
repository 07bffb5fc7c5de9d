#pragma once
// QQ identities through the app's Android activity. The desktop has no QQ
// activity, so authorisation and the group join report it as missing. The
// platform side reports an identity through the named receivers.
#include <string>

class TencentAuthMgr {
public:
    static void QQAuth();
    static bool TryJoinGroup();
    // An identity of more than one character starts the cloud save asked for before.
    static void QQLoginStatus(const std::string& openId);
    static void QQLoginFailSessionNotValid(const std::string& err);
    static void FromAndroid(const std::string& content);
    // The cloud save asked for before the identity comes: 1 upload, 2 download, -1 none.
    // It is the current engine's run's: -1 with no engine current, where setting it keeps nothing.
    static int cloudSaveFunc();
    static void SetCloudSaveFunc(int func);
    // The players' QQ group key (a setting).
    static inline const std::string qqGroupKey;
};
