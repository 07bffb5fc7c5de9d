#pragma once
// The login screen, as far as the login and the server client call it.
class LoginFrame {
public:
    // Shows the login buttons again after a failed login.
    static void OnLoginFailed();
    // The whole login has succeeded; nothing to show.
    static void OnTryLoginSuccess() {}
    // A login channel produced a platform identity: log in at the game server unless offline.
    static void On3rdPartyLoginSuccess();

    static int LoginFailedCount() { return loginFailed; }

private:
    static inline int loginFailed = 0;
};
