#pragma once
// The login manager: the login channel and operating system of this device,
// the remembered platform user id of each channel ("loginId4" + channel in the
// settings store), quick login, binding of a guest account, and logout.
#include <cstdint>
#include <string>

class ThirdPartyLoginMgr {
public:
    enum class LoginChannel { guest = 0, google = 1, qq = 2, wx = 3, appStore = 4, facebook = 5, wopla = 6 };
    enum class LoginOS { android = 1, ios = 2, pc = 3 };
    enum class PackageChannel { gp = 0, appStoreAbroad = 1, appStoreCN = 2, taptap = 3, wx = 4, pcEditor = 99 };

    struct QQuserInfo {
        QQuserInfo() = default;
        QQuserInfo(std::string id, std::string name, std::string icon, std::string tok)
            : userID(std::move(id)), userName(std::move(name)), userIcon(std::move(icon)), token(std::move(tok)) {}
        std::string userID, userName, userIcon, token, refresh_token;
        int32_t openID = 0;
        int32_t expiresIn = 0;
        std::string userGender, tokenSecret, unionID;
        int64_t expiresTime = 0;
    };

    // The application's (App::LogginMgr), made on first use with the user id "0" and the
    // device's operating system; null while no App exists.
    static ThirdPartyLoginMgr* GetInstance();

    // The guest's is the device's unique identifier; any other channel's is its remembered id (empty when none).
    std::string GetUID() const;
    void TryLogin(int channel);
    void TryQuickLogin();
    void TryBindGuest(int channel);
    void TryLogout();
    void OnQQLoginFinished(int status, const std::string& param);
    void OnLoginFailed();
    void SignInWithApple() {}
    void QQLogin() {}

    // The settings key of a channel's remembered id, and the id itself ("" when absent).
    static std::string LoginIdKey(int channel);
    static std::string GetStoredId(int channel);
    static void SetStoredId(int channel, const std::string& id);
    // The save folder of a channel ("guest/", "google/", ...); empty for channels without one.
    static std::string SaveFolder(int channel);

    int currentOS = static_cast<int>(LoginOS::android);
    int currentChannel = static_cast<int>(LoginChannel::guest);
    std::string userId3rdParty = "0";
    bool bLoginWithLocalInfo = false;
    bool bBindOldGuestAccount = false;
    // A guest binding waits for its channel's identity: the current engine's run's, false
    // with no engine current, where setting it keeps nothing.
    static bool bBindingChannel();
    static void SetBindingChannel(bool binding);
    int guestBindNewChannel = -1;
    QQuserInfo CurrentQQuserInfo;
};
