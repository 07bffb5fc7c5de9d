#pragma once
#include "app/GameState.h"

#include <string>

// Turns a started program into a logged-in player and leaves through the scene "main".
class LoginState : public GameState {
public:
    LoginState();
    engine::Task<void> Enter(std::shared_ptr<GameStateParam> param) override;
    void Update() override;
    void SwitchToMainFrame();
    void SwithToMainAfterTime();

    // Called by the server client and the platform bridge as their replies arrive.
    void OnGetVersionOk(const std::string& v, bool bForceUpgrade);
    void OnTryLoginSuccess(const std::string& accountId);
    void AfterLoginSucess();
    void OnAllLoginProcessDoneSuccess();

private:
    // The version check, the logins and the server time answer on later frames;
    // until the online services do, the login completes at the first step.
    bool loginPending = false;
};
