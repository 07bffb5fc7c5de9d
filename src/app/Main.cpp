#include "app/Main.h"

#include "app/App.h"
#include "app/BuildState.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/LoadingStateParam.h"
#include "app/LoginStateParam.h"
#include "gui/GUIFrameMgr.h"
#include "model/DataSysFact.h"
#include "gui/UIUtil.h"
#include "online/ThinkingDataUtil.h"
#include "online/TenjinUtil.h"
#include "online/HttpSender.h"
#include "save/SaveLoadMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>

namespace {
// No portable stack trace is at hand; the dialog keeps its blank and an empty trace.
std::string StackTrace() { return std::string(); }

std::string Describe(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

GameStateMgr* StateMgr() {
    Game* game = App::Game();
    return game ? game->GameStateMgr() : nullptr;
}
}  // namespace

std::string Main::ExceptionText(const char* prefix, const std::string& message) {
    return std::string(prefix) + message + " " + StackTrace();
}

void Main::Start() {
    engine::Time::targetFrameRate = 60;
    networkStatus = 0;
    HttpSender::sessionId = "";
    if (gameObject()) engine::GameObject::DontDestroyOnLoad(gameObject());
    ThinkingDataUtil::init();
    try {
        if (!App::Instance()) {
            App::Create();
            App::Instance()->Start();
            // The fonts go to the string manager once it takes them.
        }
        if (usingOnlineServices) engine::Log::Info("online services started for the environment \"production\"");
    } catch (...) {
        std::string text = ExceptionText("App Start Exception: ", Describe(std::current_exception()));
        engine::Log::Error("{}", text);
        UIUtil::ShowCommonDialog(text, [] { quitRequested = true; });
    }
}

void Main::Update() {
    App* app = App::Instance();
    if (!app) return;
    try {
        app->Update();
    } catch (...) {
        std::string text = ExceptionText("App Update Exception: ", Describe(std::current_exception()));
        engine::Log::Error("{}", text);
        UIUtil::ShowCommonDialog(text, [] { quitRequested = true; });
    }
}

void Main::LateUpdate() {
    Game* game = App::Game();
    if (!game) return;
    try {
        game->LateUpdate();
    } catch (...) {
        engine::Log::Error("{}", ExceptionText("App Update Exception: ", Describe(std::current_exception())));
        quitRequested = true;
    }
}

void Main::AskServerTimeInPlayStates() {
    int st = StateMgr()->ActiveStateId();
    if (st == GameStateID::ST_BUILDING || st == GameStateID::ST_MAP) HttpSender::SendGetUnixTime();
}

void Main::OnApplicationFocus(bool hasFocus) {
    if (!App::Instance() || !StateMgr()) return;
    if (hasFocus) {
        AskServerTimeInPlayStates();
        return;
    }
    SaveLoadMgr::WritePendingSaves();
    App::TimeClock()->Pause(true);
}

void Main::OnApplicationPause(bool paused) {
    if (!App::Instance() || !StateMgr()) return;
    TenjinUtil::OnApplicationPause(paused);
    if (paused) {
        SaveLoadMgr::WritePendingSaves();
        App::TimeClock()->Pause(true);
    } else {
        AskServerTimeInPlayStates();
    }
}

void Main::OnConfirmRelogin() {
    Game* game = App::Game();
    if (!game) return;
    DataSysFact::Clear(*game->DataMgr());
    GameStateMgr* st = game->GameStateMgr();
    if (st->IsBuildState()) st->ActiveState()->Release();
    game->GUIFrameMgr()->DeActiveAll();
    st->PushWaitingState(GameStateID::ST_LOGIN, std::make_shared<LoginStateParam>());
    st->SwitchTo(GameStateID::ST_LOADING, std::make_shared<LoadingStateParam>("loading", GameStateID::ST_LOGIN, true));
}
