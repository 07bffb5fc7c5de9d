#include "screens/activity/LoginFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "engine/core/Log.h"
#include "online/HttpSender.h"

LoginFrame::LoginFrame(int id) : GUIFrame(id) {
    Instance = this;
}

LoginFrame::~LoginFrame() {
    if (Instance == this) Instance = nullptr;
}

void LoginFrame::OnLoginFailed() {
    ++loginFailed;
    engine::Log::Info("login screen: login failed, buttons shown again");
}

void LoginFrame::On3rdPartyLoginSuccess() {
    Game* game = App::Game();
    if (game && game->bOfflineMode) return;
    HttpSender::SendTryLogin();
}
