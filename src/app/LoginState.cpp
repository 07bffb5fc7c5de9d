#include "app/LoginState.h"

#include "app/BuildStateParam.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/LoadingStateParam.h"
#include "app/UIDebugger.h"
#include "online/HttpSender.h"

#include "engine/core/Log.h"

LoginState::LoginState() : GameState(GameStateID::ST_LOGIN) {}

engine::Task<void> LoginState::Enter(std::shared_ptr<GameStateParam>) {
    UIDebugger::UpdateUIDebugString("login", 1);
    loginPending = true;
    return engine::Task<void>::CompletedTask();
}

void LoginState::Update() {
    if (!loginPending) return;
    loginPending = false;
    SwitchToMainFrame();
}

void LoginState::SwitchToMainFrame() { SwithToMainAfterTime(); }

void LoginState::SwithToMainAfterTime() {
    mgr->PushWaitingState(GameStateID::ST_BUILDING, std::make_shared<BuildStateParam>());
    mgr->SwitchTo(GameStateID::ST_LOADING, std::make_shared<LoadingStateParam>("main", GameStateID::ST_BUILDING, true));
}

void LoginState::OnGetVersionOk(const std::string& v, bool bForceUpgrade) {
    engine::Log::Info("server version {}{}", v, bForceUpgrade ? " (forced)" : "");
}

void LoginState::OnTryLoginSuccess(const std::string&) { HttpSender::SendGetUnixTime(); }

void LoginState::AfterLoginSucess() { HttpSender::SendGetUnixTime(); }

void LoginState::OnAllLoginProcessDoneSuccess() {}
