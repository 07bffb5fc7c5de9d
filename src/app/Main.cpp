/*
 * Drives the App from the engine's component callbacks. Start prepares the run and creates the App
 * if there is none, Update and LateUpdate step it and catch what it throws, and losing focus or
 * pausing writes the saves and stops the clock. The clock resumes through a server time request,
 * which is sent at once in the building and map states and otherwise stays owed in bServerTimeOwed
 * until Update can send it. Confirming an error dialog sets quitRequested, which asks the driver
 * to end the application.
 */
#include "app/Main.h"

#include "app/App.h"
#include "app/BuildState.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "screens/activity/LoadingStateParam.h"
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
#include "engine/core/OnlineServices.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/core/DateTime.h"
#include "assets/StringResMgr.h"

#include <exception>

namespace {
// No portable stack trace is at hand; the dialog keeps its blank and an empty trace.
std::string StackTrace() { return std::string(); }

// An exception_ptr cannot be inspected directly, so it is thrown again to reach the message;
// anything not derived from std::exception gets a fixed text.
std::string Describe(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) { return ex.what(); } catch (...) {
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
    engine::Screen::sleepTimeout = engine::SleepTimeout::NeverSleep;
    // The desktop reaches the network through its local network.
    networkStatus = 2;
    HttpSender::ResetSession();
    bServerTimeOwed = false;
    quitRequested = false;
    if (gameObject()) engine::GameObject::DontDestroyOnLoad(gameObject());
    ThinkingDataUtil::init();
    // The task is not awaited, so StartUp has to catch and report its own failures.
    StartUp();
}

// Runs on after the first await while the frame loop already runs.
engine::Task<void> Main::StartUp() {
    std::string failure;
    try {
        if (!App::Instance()) {
            App::Create();
            App::Instance()->Start();
            App::StringResCtrl()->mainFont = mainFont;
            App::StringResCtrl()->thaiFont = thaiFont;
        }
        if (usingOnlineServices) co_await engine::OnlineServices::InitializeAsync("production");
    } catch (...) { failure = ExceptionText("App Start Exception: ", Describe(std::current_exception())); }
    // An empty text means success; only the catch block fills it.
    if (failure.empty()) co_return;
    engine::Log::Error("{}", failure);
    UIUtil::ShowCommonDialog(failure, [] { quitRequested = true; });
}

void Main::ReadProps(const engine::PropertyBag& p) {
    // The present value serves as the default, so a property the scene leaves out changes nothing.
    mainFont = p.GetString("mainFont", mainFont);
    thaiFont = p.GetString("thaiFont", thaiFont);
    usingOnlineServices = p.GetBool("usingOnlineServices", usingOnlineServices);
}

bool Main::CheckNetworkTimeOut() {
    Game* game = App::Game();
    if (HttpSender::sessionId.empty() || !game || game->bOfflineMode) return false;
    // A negative time, or one later than now because the system clock was set back, also counts as
    // timed out.
    const int64_t last = HttpSender::lastReplyMs;
    const int64_t now = engine::DateTime::Now().Ticks() / 10000;
    // The limit is 1,440,000 ms. With the rounding below, 25 minutes (1,500,000 ms) is the first
    // length that exceeds it.
    constexpr int64_t kLimitMs = 24LL * 60 * 1000;
    // Whole minutes: 24 minutes and some seconds are not yet more than 24.
    const bool timedOut = last < 0 || now < last || (now - last) / 60000 * 60000 > kLimitMs;
    if (!timedOut) return false;
    const std::string text = App::StringResCtrl()->GetMutiText("sys_hint_reconnect");
    UIUtil::ShowCommonDialog(text, [this] { OnConfirmRelogin(); });
    return true;
}

void Main::Update() {
    App* app = App::Instance();
    if (!app) return;
    try {
        app->Update();
        // Comes after the App's step, so it judges by the state that step left active.
        AskOwedServerTime();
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
        // Unlike Update, a failure here asks for the end at once, without waiting for a dialog to
        // be confirmed.
        quitRequested = true;
    }
}

namespace {
bool InPlayState(GameStateMgr* st) {
    const int id = st ? st->ActiveStateId() : 0;
    return id == GameStateID::ST_BUILDING || id == GameStateID::ST_MAP;
}
}  // namespace

void Main::AskServerTimeInPlayStates() {
    if (InPlayState(StateMgr())) HttpSender::SendGetUnixTime();
    else if (App::TimeClock() && App::TimeClock()->WaitsForServerTime()) bServerTimeOwed = true;
}

void Main::AskOwedServerTime() {
    GameStateMgr* st = StateMgr();
    // While a state is still being entered the request waits, even if that state is already the
    // active one.
    if (!bServerTimeOwed || (st && st->DuringEnter) || !InPlayState(st)) return;
    // A server time that arrived meanwhile (the login's own request) has ended the pause already.
    if (!App::TimeClock() || !App::TimeClock()->WaitsForServerTime()) {
        bServerTimeOwed = false;
        return;
    }
    // A request right after another one is dropped; it stays owed until one goes out.
    const int64_t before = HttpSender::tickLastGetUnixTime;
    HttpSender::SendGetUnixTime();
    if (HttpSender::tickLastGetUnixTime != before) bServerTimeOwed = false;
}

void Main::OnApplicationFocus(bool hasFocus) {
    if (!App::Instance() || !StateMgr()) return;
    if (hasFocus) {
        AskServerTimeInPlayStates();
        return;
    }
    // Saves are written now because a phone may end an app in the background without a further
    // notice.
    SaveLoadMgr::WritePendingSaves();
    // Getting the focus back does not lift this pause directly; it only asks for the server time
    // that ends it.
    App::TimeClock()->Pause(true, Clock::kPauseFocus);
}

void Main::OnApplicationPause(bool paused) {
    if (!App::Instance() || !StateMgr()) return;
    TenjinUtil::OnApplicationPause(paused);
    ThinkingDataUtil::OnAppBackground(paused);
    if (paused) {
        SaveLoadMgr::WritePendingSaves();
        // Uses the same pause reason as the loss of focus, so both notices refer to one pause.
        App::TimeClock()->Pause(true, Clock::kPauseFocus);
    } else {
        AskServerTimeInPlayStates();
    }
}

void Main::OnDestroy() { ThinkingDataUtil::OnAppEnd(); }

void Main::OnConfirmRelogin() {
    Game* game = App::Game();
    if (!game) return;
    DataSysFact::Clear(*game->DataMgr());
    GameStateMgr* st = game->GameStateMgr();
    // The building state is released while it is still the active one, before the switch below
    // replaces it.
    if (st->IsBuildState()) st->ActiveState()->Release();
    game->GUIFrameMgr()->DeActiveAll();
    // The login state is queued first so that LoadingState finds it when the scene "loading" is
    // ready; for this target the wait is 0.1 seconds.
    st->PushWaitingState(GameStateID::ST_LOGIN, std::make_shared<LoginStateParam>());
    st->SwitchTo(GameStateID::ST_LOADING, std::make_shared<LoadingStateParam>("loading", GameStateID::ST_LOGIN, true));
}
