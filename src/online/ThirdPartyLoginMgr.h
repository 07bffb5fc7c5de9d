#pragma once
// The login manager: the current login channel and the platform user id.
#include <string>

class ThirdPartyLoginMgr {
public:
    enum class LoginChannel { guest = 0, google = 1, qq = 2, wx = 3, appStore = 4, facebook = 5, wopla = 6 };
    enum class LoginOS { android = 1, ios = 2, pc = 3 };
    enum class PackageChannel { gp = 0, appStoreAbroad = 1, appStoreCN = 2, taptap = 3, wx = 4, pcEditor = 99 };

    // Created on first use with the user id "0".
    static ThirdPartyLoginMgr* GetInstance();

    int currentChannel = static_cast<int>(LoginChannel::guest);
    int currentOS = static_cast<int>(LoginOS::android);
    std::string userId3rdParty = "0";
    int guestBindNewChannel = static_cast<int>(LoginChannel::guest);
};
