#pragma once
// QQ identities through the app's Android activity. The desktop has no QQ
// activity, so authorisation and the group join report it as missing.
#include <string>

class TencentAuthMgr {
public:
    static void QQAuth();
    static bool TryJoinGroup();
    // 1 upload, 2 download, -1 none.
    static inline int cloudSaveFunc = -1;
};
