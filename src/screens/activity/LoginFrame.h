#pragma once
// The login screen.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class LoginFrame : public GUIFrame {
public:
    explicit LoginFrame(int id = GUIFrameID::loginFrame);
    ~LoginFrame() override;
    static inline LoginFrame* Instance = nullptr;

    // What the company model and the online client call while the screen has no behaviour yet.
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
