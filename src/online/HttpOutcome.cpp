/*
 * Turns the answer to a server action into a log line, a message for the player and a classified
 * reply for the handler. A handler passes the action's name, the request and its row; the reply is
 * classified, a failure is logged, and the row's cell for that kind goes to Show. The reply is
 * returned in each case, so the handler has to check for Success before reading the body. No state
 * is kept between calls.
 */
#include "online/HttpOutcome.h"

#include "app/App.h"
#include "assets/StringResMgr.h"
#include "gui/UIUtil.h"
#include "online/HttpHandler.h"
#include "online/HttpSender.h"

#include "engine/core/Log.h"

namespace {
void LogFailure(const char* action, const HttpReply& r, const engine::WebRequest& request) {
    switch (r.kind) {
        case HttpReplyKind::TransportFailure:
            // The separator is added only when there is an error text: status 0 with "timeout"
            // logs "(status 0, timeout)", without a text "(status 0)".
            engine::Log::Warning("{}: no answer (status {}{}{})", action, r.status, request.error().empty() ? "" : ", ",
                                 request.error());
            break;
        case HttpReplyKind::StatusFailure: engine::Log::Warning("{}: HTTP status {}", action, r.status); break;
        case HttpReplyKind::SessionExpired: engine::Log::Warning("{}: session expired", action); break;
        case HttpReplyKind::CodeFailure: engine::Log::Warning("{}: refused with code {}", action, r.code); break;
        case HttpReplyKind::Success: break;
    }
}

// The number a failure shows: the HTTP status for a status failure, else the reply's code.
int64_t Number(const HttpReply& r) { return r.kind == HttpReplyKind::StatusFailure ? r.status : r.code; }
}  // namespace

// Falls back to StringResMgr::Current() when the app or its string table does not exist yet, so
// early failures can still be worded.
std::string HttpOutcome::Text(const std::string& key) {
    auto* strings = App::Instance() ? App::StringResCtrl() : nullptr;
    return strings ? strings->GetMutiText(key) : StringResMgr::Current().GetMutiText(key);
}

void HttpOutcome::Show(HttpFail outcome, const HttpReply& r, Callback again) {
    // For a transport failure the code was never read, so a row that picks an Error outcome for it
    // shows 0.
    const std::string n = std::to_string(Number(r));
    switch (outcome) {
        case HttpFail::Nothing: return;
        case HttpFail::ConnectDialogLogin:
            UIUtil::ShowCommonDialog(Text("sys_hint_connectFail"), [] { HttpSender::SendTryLogin(); });
            return;
        // `again` is used here and by ErrorDialogFormat; the other outcomes ignore it.
        case HttpFail::ConnectDialogAgain:
            UIUtil::ShowCommonDialog(Text("sys_hint_connectFail"), std::move(again));
            return;
        case HttpFail::ConnectDialog: UIUtil::ShowCommonDialog(Text("sys_hint_connectFail"), nullptr); return;
        case HttpFail::ConnectToast: UIUtil::ShowToast(Text("sys_hint_connectFail")); return;
        case HttpFail::ErrorToast: UIUtil::ShowToast(Text("sys_hint_serverError") + n); return;
        case HttpFail::ErrorDialog: UIUtil::ShowCommonDialog(Text("sys_hint_serverError") + n, nullptr); return;
        case HttpFail::ErrorDialogFormat:
            UIUtil::ShowCommonDialog(HttpHandler::FormatText(Text("sys_hint_serverError"), n), std::move(again));
            return;
        case HttpFail::ReloginDialog: {
            // The text's argument is the HTTP status for a status failure, else the server's msg,
            // which may be empty.
            const std::string arg = r.kind == HttpReplyKind::StatusFailure ? n : r.msg;
            UIUtil::ShowCommonDialog(HttpHandler::FormatText(Text("sys_hint_serverErrorRelogin"), arg),
                                     &HttpHandler::Relogin);
            return;
        }
        case HttpFail::ErrorReloginDialog:
            UIUtil::ShowCommonDialog(Text("sys_hint_serverError") + n, &HttpHandler::Relogin);
            return;
        case HttpFail::MsgDialog: UIUtil::ShowCommonDialog(r.msg, nullptr); return;
        case HttpFail::NoCloudSaveDialog:
            UIUtil::ShowCommonDialog(HttpHandler::FormatText(Text("sys_hint_noCloudSave"), n), nullptr);
            return;
        case HttpFail::SilentLogin: HttpHandler::SilentLogin(); return;
    }
}

HttpReply HttpOutcome::HandleKeepingOverlay(const char* action, const engine::WebRequest& request,
                                            const HttpFailRow& row, Callback again) {
    HttpReply r = HttpReply::Classify(request);
    LogFailure(action, r, request);
    switch (r.kind) {
        // The cells are matched to the kinds here, so a new kind needs both a cell and a case.
        case HttpReplyKind::TransportFailure: Show(row.transport, r, std::move(again)); break;
        case HttpReplyKind::StatusFailure: Show(row.status, r, std::move(again)); break;
        case HttpReplyKind::SessionExpired: Show(row.expired, r, std::move(again)); break;
        case HttpReplyKind::CodeFailure: Show(row.other, r, std::move(again)); break;
        case HttpReplyKind::Success: break;
    }
    return r;
}

HttpReply HttpOutcome::Handle(const char* action, const engine::WebRequest& request, const HttpFailRow& row,
                              Callback again) {
    // Closed before anything is shown, and on success too, since the sender raised it without
    // knowing the outcome.
    UIUtil::CloseNetWorking();
    return HandleKeepingOverlay(action, request, row, std::move(again));
}
