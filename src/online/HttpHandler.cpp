#include "online/HttpHandler.h"
#include "online/OnlineStateListener.h"
#include "online/OnlineListener.h"
#include "online/LoginCredential.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "assets/StringResMgr.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "model/DataSysFact.h"
#include "model/DataSysID.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "online/EventRecorder.h"
#include "online/HttpOutcome.h"
#include "online/HttpReply.h"
#include "online/HttpSender.h"
#include "save/SaveLoadMgr.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {
OnlineStateListener& States() { return OnlineStateListener::Get(); }

// The failure dialogs of the time request show the reply's own code and ask again when confirmed.
void TimeErrorDialog(int64_t n) {
    UIUtil::ShowCommonDialog(HttpHandler::FormatText(HttpOutcome::Text("sys_hint_serverError"), std::to_string(n)),
                             [] { HttpSender::SendGetUnixTime(); });
}
}  // namespace

std::string HttpHandler::FormatText(const std::string& text, const std::string& arg) {
    std::string out = text;
    for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + arg.size()))
        out.replace(at, 3, arg);
    return out;
}

std::shared_ptr<DataSysUser> HttpHandler::UserData() {
    Game* game = App::Game();
    return game && game->DataMgr() ? game->DataMgr()->GetDataSys<DataSysUser>(DataSysID::DS_USER) : nullptr;
}

void HttpHandler::SilentLogin() {
    engine::Log::Info("### session timeout");
    HttpSender::SendTryLogin();
}

void HttpHandler::ResponseGetVersion(const engine::WebRequest& request) {
    // Nothing else moves the login on: a toast alone would leave the player on the login
    // screen for good, so every failure offers to ask again, as a failed login does.
    auto again = [] { HttpSender::SendGetVersion(); };
    constexpr HttpFail kAgain = HttpFail::ConnectDialogAgain;
    const HttpReply r = HttpOutcome::Handle("getVersion", request, {kAgain, kAgain, kAgain, kAgain}, again);
    if (r.kind != HttpReplyKind::Success) return;
    const auto& body = r.Body();
    const auto v = body.find("version");
    if (v == body.end() || !v->is_string()) {
        engine::Log::Error("getVersion: reply without a version");
        HttpOutcome::Show(HttpFail::ConnectDialogAgain, r, again);
        return;
    }
    const auto f = body.find("force");
    const bool force = f != body.end() && f->is_boolean() && f->get<bool>();
    States().VersionChecked(v->get<std::string>(), force);
}

void HttpHandler::OnConfirmTryLoginFailed() { OnlineListener::Get().LoginFailed(); }

void HttpHandler::ResponseTryLogin(const engine::WebRequest& request) {
    const HttpReply r =
        HttpOutcome::Handle("tryLogin", request,
                            {HttpFail::ConnectDialogLogin, HttpFail::ErrorToast, HttpFail::Nothing, HttpFail::Nothing});
    if (r.kind == HttpReplyKind::CodeFailure && r.code == 403) {
        // The account is another folder's: say why and what to do; nothing here can mend it.
        engine::Log::Error(
            "login refused: the game server keeps this account for another credential; copy device-id and "
            "credential from the data folder that plays it, or play on the game's own server");
        LoginCredential::NoteRefused(true);
        UIUtil::ShowCommonDialog(HttpOutcome::Text("sys_hint_loginRefusedCredential"),
                                 &HttpHandler::OnConfirmTryLoginFailed);
        return;
    }
    if (r.kind == HttpReplyKind::SessionExpired || r.kind == HttpReplyKind::CodeFailure) {
        UIUtil::ShowCommonDialog(r.msg, &HttpHandler::OnConfirmTryLoginFailed);
        return;
    }
    if (r.kind != HttpReplyKind::Success) return;
    const auto& body = r.Body();
    const auto sid = body.find("sessionId");
    if (sid == body.end() || !sid->is_string() || sid->get<std::string>().empty()) {
        // A login without a session would fail every later action; report it as a refused login.
        engine::Log::Error("tryLogin: reply without a session id");
        UIUtil::ShowCommonDialog(r.msg, &HttpHandler::OnConfirmTryLoginFailed);
        return;
    }
    HttpSender::sessionId = sid->get<std::string>();
    LoginCredential::NoteRefused(false);
    HttpSender::lastReplyMs = engine::DateTime::Now().Ticks() / 10000;
    const std::string accountId = body.value("accountId", std::string());
    const std::string accountIdLong = body.value("accountIdLong", std::string());
    EventRecorder::Withhold(accountId);
    EventRecorder::Withhold(accountIdLong);

    Game* game = App::Game();
    if (game && game->DataMgr()) {
        DataSysFact::Build(*game->DataMgr());
        if (auto user = game->DataMgr()->GetDataSys<DataSysUser>(DataSysID::DS_USER)) user->charId = accountIdLong;
    }
    if (States().ActiveStateId() == GameStateID::ST_LOGIN) {
        States().LoginSucceeded(accountId);
    } else {
        engine::Log::Info("### auto-login success");
    }
}

void HttpHandler::ResponseGetUnixTime(const engine::WebRequest& request) {
    // Every failure dialog asks for the time again; it shows the reply's code, not a fixed 200.
    const HttpReply r = HttpOutcome::Handle("getUnixTime", request,
                                            {HttpFail::ConnectDialogAgain, HttpFail::ErrorDialogFormat,
                                             HttpFail::ErrorDialogFormat, HttpFail::ErrorDialogFormat},
                                            [] { HttpSender::SendGetUnixTime(); });
    // Asking again with the expired session would fail for ever and keep the
    // clock paused; a new login first gives the repeated request a live session.
    if (r.kind == HttpReplyKind::SessionExpired) HttpHandler::SilentLogin();
    if (r.kind != HttpReplyKind::Success) return;
    const auto& body = r.Body();
    const auto t = body.find("time");
    // Seconds that fit a date-time (years 1 to 9999).
    constexpr int64_t kMaxSeconds = 250000000000LL;
    if (t == body.end() || !t->is_number_integer() || t->get<int64_t>() > kMaxSeconds ||
        t->get<int64_t>() < -kMaxSeconds / 5) {
        engine::Log::Error("getUnixTime: reply without a usable time");
        TimeErrorDialog(r.code);
        return;
    }
    const int64_t seconds = t->get<int64_t>();
    HttpSender::lastReplyMs = engine::DateTime::Now().Ticks() / 10000;
    Clock* clock = App::Instance() ? App::TimeClock() : nullptr;
    if (!clock) return;
    // The zone's offset at the server's instant, not at 1970: summer time counts.
    clock->ServerDt(engine::DateTime::FromUnixSeconds(seconds).ToLocalTime());

    const int st = States().ActiveStateId();
    if (st == GameStateID::ST_LOGIN) {
        States().LoginProcessDone();
        States().ServerTimeDuringLogin();
    } else if (st == GameStateID::ST_BUILDING || st == GameStateID::ST_MAP) {
        clock->RefreshLocalTime();
    }
    clock->EndServerTimePauses();
}

void HttpHandler::Relogin() {
    Game* game = App::Game();
    if (!game) return;
    SaveLoadMgr::SaveUserData(game->currentSaveSlotId);
    if (DataSysMgr* data = game->DataMgr()) {
        if (auto user = data->GetDataSys<DataSysUser>(DataSysID::DS_USER)) user->ClearAllDataChangeEvent();
        DataSysFact::Clear(*data);
    }
    if (!game->GameStateMgr()) return;
    States().ReleaseAirport();
    if (game->GUIFrameMgr()) game->GUIFrameMgr()->DeActiveAll();
    States().SwitchToLogin();
}
