// Replies of the mail, gift-code and real-name actions.
#include "online/HttpHandler.h"
#include "online/OnlineStateListener.h"
#include "online/OnlineListener.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "model/DataSysID.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "model/MailData.h"
#include "online/HttpOutcome.h"

#include <nlohmann/json.hpp>

namespace {
// Apart from an expired session, which logs in again, a failed listing is silent and the mails
// already held stay.
constexpr HttpFailRow kMailListRow{HttpFail::Nothing, HttpFail::Nothing, HttpFail::SilentLogin, HttpFail::Nothing};
constexpr HttpFailRow kMailRewardRow{HttpFail::ConnectToast, HttpFail::ReloginDialog, HttpFail::SilentLogin,
                                     HttpFail::ReloginDialog};
constexpr HttpFailRow kMailChangeRow{HttpFail::ConnectToast, HttpFail::ErrorDialog, HttpFail::SilentLogin,
                                     HttpFail::ErrorDialog};
// The last entry is empty because ResponseUseGiftCode answers refusals by code itself; an entry
// here would show the player two messages.
constexpr HttpFailRow kGiftCodeRow{HttpFail::ConnectDialogLogin, HttpFail::ErrorToast, HttpFail::SilentLogin,
                                   HttpFail::Nothing};
// An expired session shows the reply's message here instead of starting a silent login as the
// other rows do.
constexpr HttpFailRow kCheck18Row{HttpFail::ConnectDialogLogin, HttpFail::ErrorToast, HttpFail::MsgDialog,
                                  HttpFail::MsgDialog};

// Falls back on a wrong type as well as on a missing key, where the JSON library's own value()
// would throw. An "id" sent as the text "7" therefore reads as 0.
template <class T>
T Value(const nlohmann::ordered_json& o, const char* key, T fallback) {
    const auto it = o.find(key);
    if (it == o.end()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->get<std::string>() : fallback;
    } else {
        // Only integers count: 7.5 and true both give the fallback.
        return it->is_number_integer() ? it->get<T>() : fallback;
    }
}

// Expects an object, which the caller checks. No field is required, so a mail with missing keys is
// still listed, with id 0 and empty texts.
std::shared_ptr<MailData> ReadMail(const nlohmann::ordered_json& m) {
    auto mail = std::make_shared<MailData>();
    mail->mailId = Value<int32_t>(m, "id", 0);
    // Title, content and attachments arrive as strings that MailData parses further; a nested
    // object or array in their place would be read as empty text.
    mail->title = MailData::ParseTexts(Value<std::string>(m, "title", ""));
    mail->contetnt = MailData::ParseTexts(Value<std::string>(m, "content", ""));
    mail->charId = Value<std::string>(m, "charId", "");
    mail->minVersion = Value<std::string>(m, "minVersion", "");
    mail->attachments = MailData::ParseAttachments(Value<std::string>(m, "attachments", ""));
    mail->status = Value<int32_t>(m, "status", 0);
    // The state must be a number: 1 marks the mail as read, while a JSON true falls back to 0 and
    // leaves it unread.
    mail->hasRead = Value<int32_t>(m, "readState", 0) != 0;
    // Read as 64 bits, unlike the id and status, so a large server time is not cut short.
    mail->timeCreated = SysUtil::ServerLongToDateTime(Value<int64_t>(m, "fromTime", 0));
    mail->timeEnd = SysUtil::ServerLongToDateTime(Value<int64_t>(m, "endTime", 0));
    return mail;
}
}  // namespace

void HttpHandler::ResponseGetAlMail(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("getMailsByGame", request, kMailListRow);
    if (r.kind != HttpReplyKind::Success) return;
    const auto it = r.Body().find("mails");
    // A reply without the array keeps the current list, whereas an empty array goes on and
    // replaces it with an empty one.
    if (it == r.Body().end() || !it->is_array()) return;
    Game* game = App::Game();
    auto user = game && game->DataMgr() ? game->DataMgr()->GetDataSys<DataSysUser>(DataSysID::DS_USER) : nullptr;
    if (!user) return;
    std::vector<std::shared_ptr<MailData>> mails;
    // Entries that are not objects are skipped, so one malformed mail does not lose the rest.
    for (const auto& m : *it)
        if (m.is_object()) mails.push_back(ReadMail(m));
    // The player data filters by version and sorts unread and newest first.
    user->SetMailList(mails);
    // Both listeners are told only after the list is stored, so they can read the new mails at
    // once.
    OnlineListener::Get().MailListArrived();
    OnlineStateListener::Get().MailListedInAirport();
}

void HttpHandler::ResponseGetMailAttachment(const engine::WebRequest& request, int32_t mailId) {
    // The reply's body is not read; success alone releases the grant, and the mail comes from the
    // id bound to the request.
    if (HttpOutcome::Handle("getMailRewards", request, kMailRewardRow).kind == HttpReplyKind::Success)
        OnlineListener::Get().MailAttachmentGot(mailId);
}

void HttpHandler::ResponseDeleteMail(const engine::WebRequest& request) {
    if (HttpOutcome::Handle("delUserMail", request, kMailChangeRow).kind == HttpReplyKind::Success)
        OnlineListener::Get().MailDeleted();
}

void HttpHandler::ResponseReadMail(const engine::WebRequest& request) {
    if (HttpOutcome::Handle("readUserMail", request, kMailChangeRow).kind == HttpReplyKind::Success)
        OnlineListener::Get().MailRead();
}

void HttpHandler::ResponseUseGiftCode(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("useCode", request, kGiftCodeRow);
    // Only success and refusal by code are handled here; a failed connection or an expired session
    // was already answered through the row inside Handle.
    if (r.kind == HttpReplyKind::Success) {
        OnlineListener::Get().GiftCodeUsed(HttpReply::IntOf(HttpReply::Member(r.Body(), "diamond")));
    } else if (r.kind == HttpReplyKind::CodeFailure) {
        // 500 is an invalid code, with its own toast; any other refusal shows the server's text.
        if (r.code == 500) OnlineListener::Get().GiftCodeRefused();
        else HttpOutcome::Show(HttpFail::MsgDialog, r);
    }
}

void HttpHandler::ResponseSendFangChenMiInfo(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("check18", request, kCheck18Row);
    if (r.kind != HttpReplyKind::Success) return;
    const auto it = r.Body().find("result");
    // A success without an integer result is still reported, as 0, so the listener hears of each
    // accepted submission.
    OnlineListener::Get().RealNameSubmitted(it != r.Body().end() && it->is_number_integer() ? it->get<int>() : 0);
}
