/*
 * Builds the form of each server action and posts it with the HttpHandler function that takes the
 * reply. Most actions go from a form through Post, which counts the request for the watcher, to
 * Send, which raises the overlay and hands the form to WebRequestMgr. Ticket actions take
 * PostTicket instead, which lets one request out at a time and sends the next from the reply of
 * the last. The session id is read when the form is built, so a login has to have set it before.
 * Some actions answer without the server: the diamond changes, and a few slot actions in offline
 * mode.
 */
#include "online/HttpSender.h"
#include "online/OnlineStateListener.h"
#include "online/EventRecorder.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "design/GameConfig.h"
#include "engine/core/DateTime.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gui/UIUtil.h"
#include "model/DataSysID.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "online/EncryptWWWForm.h"
#include "online/HttpHandler.h"
#include "online/LoginCredential.h"
#include "online/ThirdPartyLoginMgr.h"
#include "online/WebRequestMgr.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <map>

// Passes counts to HttpSender's watcher; with no watcher set, both calls do nothing.
struct HttpSenderWatch {
    static void Asked(const char* action) {
        if (HttpSender::watcher_) HttpSender::watcher_->RequestAsked(action);
    }
    static void UnixTimeCalled() {
        if (HttpSender::watcher_) HttpSender::watcher_->UnixTimeCalled();
    }
};

namespace {
int32_t GameChannel() {
    Game* game = App::Game();
    // Without a game the channel falls back to gp, so a form can be built before the game exists.
    return game ? game->gameChannel : static_cast<int32_t>(ThirdPartyLoginMgr::PackageChannel::gp);
}

// A signed form that starts with the session, as nearly every action does.
EncryptWWWForm SessionForm() {
    // The session id is copied into the form now. A ticket form that waits in the line keeps the
    // session it was built with, even if a login changes it meanwhile.
    EncryptWWWForm form;
    form.EncryptAddField("sessionId", HttpSender::sessionId);
    return form;
}

// Sends at once; `Post` counts the request as asked first.
void Send(const char* action, WWWForm& form, WebRequestMgr::ActionResult handler, const char* overlayKey) {
    // Checked before the overlay is raised: without a runner no reply would come to close it
    // again.
    WebRequestMgr* runner = WebRequestMgr::Instance();
    if (!runner) {
        engine::Log::Error("{}: no request runner, not sent", action);
        return;
    }
    if (overlayKey) UIUtil::ShowNetWorking(overlayKey);
    runner->Post(HttpSender::ActionUrl(action), form, std::move(handler));
}

void Post(const char* action, WWWForm& form, WebRequestMgr::ActionResult handler, const char* overlayKey = nullptr) {
    // Counted before the runner is looked up, so a request that cannot be sent still counts as
    // asked.
    HttpSenderWatch::Asked(action);
    Send(action, form, std::move(handler), overlayKey);
}

// Ticket replies carry the server's totals and the shown total is the last reply's.
// Two requests in flight may be taken by the server in one order and answered in the
// other, so ticket requests go one at a time: the last reply is the latest total.
struct TicketPost {
    // A post may wait long after its caller returned, so the form and handler are owned here. The
    // action and overlay key are bare pointers and must point to text that lives on, as the string
    // literals passed in this file do.
    const char* action;
    EncryptWWWForm form;
    WebRequestMgr::ActionResult handler;
    const char* overlayKey;
};
// Holds the requests asked for while another is out. `busy` is true from the sending of a ticket
// request until its reply comes in; `waiting` is taken from the front, in the order of asking.
struct TicketLine {
    std::deque<TicketPost> waiting;
    bool busy = false;
};
// The line belongs to the current engine's run; null while no engine is current, when
// nothing could carry a request anyway.
TicketLine* Tickets() { return engine::Engine::CurrentOwned<TicketLine>(); }

// Sends one ticket request and wraps its handler so that the reply frees the line and sends the
// next waiting one, which does the same in turn. The line empties itself this way without a loop
// or timer.
void SendTicket(TicketPost post) {
    TicketLine* line = Tickets();
    if (line) line->busy = true;
    auto handler = [inner = std::move(post.handler)](const engine::WebRequest& request) {
        // Freed before the inner handler runs, so a ticket request made from a grant goes out at
        // once. With A out and B waiting, a grant of A that asks for C sends C first; `busy` is
        // then true again below, and B follows C's reply.
        if (TicketLine* before = Tickets()) before->busy = false;
        if (inner) inner(request);
        // Looked up a second time because the inner handler runs foreign code, after which the
        // line may be gone, busy again or emptied.
        TicketLine* after = Tickets();
        if (!after || after->busy || after->waiting.empty()) return;
        // Moved out before the pop, which destroys the front element.
        TicketPost next = std::move(after->waiting.front());
        after->waiting.pop_front();
        SendTicket(std::move(next));
    };
    // Not sent (no runner): nothing will answer, so the line is free again.
    if (!WebRequestMgr::Instance() && line) line->busy = false;
    Send(post.action, post.form, std::move(handler), post.overlayKey);
}

void PostTicket(const char* action, EncryptWWWForm form, WebRequestMgr::ActionResult handler, const char* overlayKey) {
    // Counted here, at the moment of asking, which is why SendTicket goes through Send and not
    // Post: a request that waits would otherwise be counted twice.
    HttpSenderWatch::Asked(action);
    TicketPost post{action, std::move(form), std::move(handler), overlayKey};
    // A queued request raises no overlay yet; that happens in Send when its turn comes.
    if (TicketLine* line = Tickets(); line && line->busy) {
        line->waiting.push_back(std::move(post));
        return;
    }
    SendTicket(std::move(post));
}

// A form with the session and one mail id; nothing for the screen's "no selection".
void PostMailAction(const char* action, int32_t mailId, WebRequestMgr::ActionResult handler) {
    // Returns before Post, so an ignored call is neither counted nor covered by an overlay. Id 0
    // is a valid mail and is sent.
    if (mailId < 0) return;
    EncryptWWWForm form = SessionForm();
    form.EncryptAddField("mailId", mailId);
    Post(action, form, std::move(handler), "sys_networking");
}

void PostTickets(const char* action, const std::string& type, int32_t count, WebRequestMgr::ActionResult handler,
                 const char* overlayKey) {
    EncryptWWWForm form = SessionForm();
    form.EncryptAddField("count", count);
    form.EncryptAddField("type", type);
    PostTicket(action, std::move(form), std::move(handler), overlayKey);
}

std::string OsName() {
    // Each platform other than Android reports itself as ios, desktop builds included.
    return engine::Device::Current().platform == engine::RuntimePlatform::Android ? "android" : "ios";
}

// Null when the game or its data manager is missing, so callers have to test the result before
// use.
std::shared_ptr<DataSysUser> UserSys() {
    Game* game = App::Game();
    return game && game->DataMgr() ? game->DataMgr()->GetDataSys<DataSysUser>(DataSysID::DS_USER) : nullptr;
}

bool OfflineMode() {
    Game* game = App::Game();
    // No game counts as online.
    return game && game->bOfflineMode;
}

// The save-slot actions all carry the one server id.
EncryptWWWForm SlotForm() {
    EncryptWWWForm form = SessionForm();
    form.EncryptAddField("serverId", 1);
    return form;
}
}  // namespace

// The action is appended as it is, so the configured server URL has to end with its own slash.
std::string HttpSender::ActionUrl(const std::string& action) { return GameConfig::GetServerURL() + action; }

// Taken from the device clock, which the player can change, so a difference of two values may be
// negative.
int64_t HttpSender::NowMillis() { return Clock::TickToMilliSec(engine::DateTime::Now().Ticks()); }

void HttpSender::SendGetVersion() {
    // Carries no session, so the version can be asked for before any login.
    EncryptWWWForm form;
    form.EncryptAddField("channel", GameChannel());
    Post("getVersion", form, &HttpHandler::ResponseGetVersion, "sys_getVersion");
}

void HttpSender::SendTryLogin() {
    ThirdPartyLoginMgr* login = ThirdPartyLoginMgr::GetInstance();
    EncryptWWWForm form;
    form.EncryptAddField("channel", GameChannel());
    form.EncryptAddField("platformUid", login->GetUID());
    EventRecorder::Withhold(login->GetUID());
    form.EncryptAddField("platformType", login->currentChannel);
    form.EncryptAddField("os", login->currentOS);
    // The secret that claims the account; a server that keeps none for it takes this one.
    if (!LoginCredential::Current().empty()) form.EncryptAddField("credential", LoginCredential::Current());
    // Both proofs are left out of the form when empty, so the server sees a missing field and not
    // an empty one.
    if (!LoginCredential::OwnerProof().empty()) form.EncryptAddField("ownerProof", LoginCredential::OwnerProof());
    Post("tryLogin", form, &HttpHandler::ResponseTryLogin, "sys_networking");
}

void HttpSender::SendGetUnixTime() {
    // Counts each call, including those dropped by the limit below; Post counts only the ones that
    // go on.
    HttpSenderWatch::UnixTimeCalled();
    const int64_t now = NowMillis();
    // A clock that went back (zone change, the player's setting) does not hold the request back.
    const int64_t since = now - tickLastGetUnixTime;
    // Allows one request a second. With the last one at 10000, a call at 10400 is dropped and one
    // at 11000 is sent; a call at 9000 gives -1000 and is sent as well.
    if (since >= 0 && since < 1000) return;
    // Set before the request goes out, so one that fails also holds back repeats for a second.
    tickLastGetUnixTime = now;
    EncryptWWWForm form = SessionForm();
    Post("getUnixTime", form, &HttpHandler::ResponseGetUnixTime, "sys_networking");
}

// ---- Mail, gift code, real-name check ----

void HttpSender::GetAllMail() {
    EncryptWWWForm form = SessionForm();
    form.EncryptAddField("channel", GameChannel());
    // No overlay key, so the mail list loads without blocking the screen.
    Post("getMailsByGame", form, &HttpHandler::ResponseGetAlMail);
}

void HttpSender::GetMailAttachment(int32_t mailId) {
    // The mail id is captured because the reply handler is given it besides the request.
    PostMailAction("getMailRewards", mailId,
                   [mailId](const engine::WebRequest& r) { HttpHandler::ResponseGetMailAttachment(r, mailId); });
}
void HttpSender::DeleteMail(int32_t mailId) { PostMailAction("delUserMail", mailId, &HttpHandler::ResponseDeleteMail); }
void HttpSender::ReadMail(int32_t mailId) { PostMailAction("readUserMail", mailId, &HttpHandler::ResponseReadMail); }

void HttpSender::UseGiftCode(const std::string& code) {
    EncryptWWWForm form = SessionForm();
    form.EncryptAddField("code", code);
    Post("useCode", form, &HttpHandler::ResponseUseGiftCode, "sys_networking");
}

void HttpSender::SendFangChenMiInfo(const std::string& strId, const std::string& strName) {
    EncryptWWWForm form = SessionForm();
    form.EncryptAddField("id", strId);
    form.EncryptAddField("name", strName);
    Post("check18", form, &HttpHandler::ResponseSendFangChenMiInfo, "sys_networking");
}

// ---- Campaigns ----

void HttpSender::GetCommersial() {
    EncryptWWWForm form = SessionForm();
    Post("getCommersial", form, &HttpHandler::ResponseGetCommersial);
}

std::string HttpSender::CommersialParamType(int32_t commersialType, int32_t paramType) {
    // Param type 2 gives q, 3 gives r and anything else p, so campaign 12 with param type 2
    // becomes "q12". The char is joined to a std::string, which makes this a text and not a sum.
    const char letter = paramType == 2 ? 'q' : paramType == 3 ? 'r' : 'p';
    return letter + std::to_string(commersialType);
}

namespace {
// The reply handler of a ticket exchange, then what it pays when the server agreed.
WebRequestMgr::ActionResult AndThen(bool (*handler)(const engine::WebRequest&), std::function<void()> grant) {
    // The handler runs first and its result decides: on a failed or refused exchange the grant is
    // dropped unrun, so nothing is paid that the server did not agree to.
    return [handler, grant = std::move(grant)](const engine::WebRequest& request) {
        if (handler(request) && grant) grant();
    };
}
// The reply handler, then whether the server agreed.
WebRequestMgr::ActionResult Then(bool (*handler)(const engine::WebRequest&), std::function<void(bool)> done) {
    // Unlike AndThen, `done` runs after each reply, with false for a failure, so a caller waiting
    // for the outcome is told either way.
    return [handler, done = std::move(done)](const engine::WebRequest& request) {
        const bool agreed = handler(request);
        if (done) done(agreed);
    };
}
}  // namespace

void HttpSender::UseCommersialTicket(int32_t commersialType, int32_t count, std::function<void()> grant) {
    // The campaign's own tickets have the letter t: campaign 5 is "t5", beside the p, q and r of
    // its params.
    PostTickets("useTickets", std::string("t").append(std::to_string(commersialType)), count,
                AndThen(&HttpHandler::ResponseUseCommersialTicket, std::move(grant)), "sys_networking");
}
void HttpSender::ForgetTicketRequests() {
    // Drops the waiting requests together with their callbacks, which then never run, and frees
    // the line so the next ticket request is sent at once.
    if (TicketLine* line = engine::Engine::CurrentFound<TicketLine>()) {
        line->waiting.clear();
        line->busy = false;
    }
}

void HttpSender::AddCommersialTicket(int32_t commersialType, int32_t count, int32_t taskId,
                                     std::function<void()> grant) {
    EncryptWWWForm form = SessionForm();
    form.EncryptAddField("count", count);
    form.EncryptAddField("type", std::string("t").append(std::to_string(commersialType)));
    // 0 stands for no task, and the field is then left out.
    if (taskId != 0) form.EncryptAddField("taskId", taskId);
    PostTicket("addTickets", std::move(form), AndThen(&HttpHandler::ResponseAddCommersialTicket, std::move(grant)),
               "sys_networking");
}
void HttpSender::UseCommersialParam(int32_t commersialType, int32_t paramType, int32_t count,
                                    std::function<void(bool)> done) {
    // Shares the server action with UseCommersialTicket and differs by the type's letter. No
    // overlay is shown, so the caller learns the outcome from `done` alone.
    PostTickets("useTickets", CommersialParamType(commersialType, paramType), count,
                Then(&HttpHandler::ResponseUseCommersialParam, std::move(done)), nullptr);
}
void HttpSender::AddCommersialParam(int32_t commersialType, int32_t paramType, int32_t count,
                                    std::function<void(bool)> done, const char* sourceField, int32_t sourceId) {
    EncryptWWWForm form = SessionForm();
    form.EncryptAddField("count", count);
    form.EncryptAddField("type", CommersialParamType(commersialType, paramType));
    // The caller names the field as well as its value; without a name, sourceId is ignored.
    if (sourceField) form.EncryptAddField(sourceField, sourceId);
    PostTicket("addTickets", std::move(form), Then(&HttpHandler::ResponseAddCommersialParam, std::move(done)), nullptr);
}

// ---- Currency ----

void HttpSender::AddDiamond(int32_t count, int32_t /*wayId*/) {
    auto user = UserSys();
    if (!user) return;
    // No request is sent: the new total is worked out from the shown mana and applied at once, so
    // 50 with a count of 20 passes 70. Without user data the call does nothing.
    user->OnChangeManaDone(user->viewUser->mana + count);
}

void HttpSender::UseDiamond(int32_t count) {
    auto user = UserSys();
    if (!user) return;
    // Applied locally like AddDiamond, with no check of the balance here; the caller has to make
    // sure it covers the count.
    user->OnChangeManaDone(user->viewUser->mana - count);
}

void HttpSender::Diamond2Money(int32_t count, int32_t debt) {
    EncryptWWWForm form = SessionForm();
    form.EncryptAddField("diamondCount", count);
    form.EncryptAddField("debt", debt);
    // Nothing changes locally until the reply arrives, as the server works out the exchange.
    Post("diamond2Money", form, &HttpHandler::ResponseDiamond2Money, "sys_networking");
}

void HttpSender::UseMoneyAndDiamond(int32_t money, int32_t diamond) {
    EncryptWWWForm form = SessionForm();
    form.EncryptAddField("diamond", diamond);
    form.EncryptAddField("money", money);
    // Both amounts go in a single request, so one reply settles the two currencies.
    Post("useMoneyAndDiamond", form, &HttpHandler::ResponseUseMoneyAndDiamond, "sys_networking");
}

// ---- Advert settings ----

void HttpSender::SendGetECPM() {
    EncryptWWWForm form = SessionForm();
    form.EncryptAddField("os", OsName());
    Post("getEcpm", form, &HttpHandler::ResponseGetECPM);
}

void HttpSender::SendGeInterstitialAd() {
    EncryptWWWForm form = SessionForm();
    form.EncryptAddField("os", OsName());
    Post("getAdTime", form, &HttpHandler::ResponseGetInterstitialAd);
}

void HttpSender::GetDefinition() {
    // The one plain form: the server answers it without a signature.
    WWWForm form;
    // Uses AddField of the base form. Post takes a WWWForm by reference, so plain and signed forms
    // share the same path.
    form.AddField("sessionId", sessionId);
    Post("getDefinition", form, &HttpHandler::ResponseGetDefinition, "sys_networking");
}

// ---- Cloud saves ----

void HttpSender::SaveOnCloud(const std::string& openId, const std::string& bin1, const std::string& bin2,
                             const std::string& bin3) {
    EncryptWWWForm form;
    form.EncryptAddField("bin1", bin1);
    form.EncryptAddField("bin2", bin2);
    form.EncryptAddField("bin3", bin3);
    form.EncryptAddField("openId", openId);
    form.EncryptAddField("sessionId", sessionId);
    // Shows the overlay while the three parts upload, where SendSaveFile works without one and
    // sends no openId.
    Post("saveChunk", form, &HttpHandler::ResponseSaveOnCloud, "sys_networking");
}

void HttpSender::LoadCloudSave(const std::string& openId) {
    EncryptWWWForm form;
    form.EncryptAddField("openId", openId);
    form.EncryptAddField("sessionId", sessionId);
    Post("getChunk", form, &HttpHandler::ResponseLoadCloudSave, "sys_networking");
}

void HttpSender::SendSaveFile(const std::string& bin1, const std::string& bin2, const std::string& bin3) {
    EncryptWWWForm form;
    form.EncryptAddField("bin1", bin1);
    form.EncryptAddField("bin2", bin2);
    form.EncryptAddField("bin3", bin3);
    // The server takes an upload only from a session, so nobody can fill its store unseen.
    form.EncryptAddField("sessionId", sessionId);
    Post("commitData", form, &HttpHandler::ResponseSendSaveFile);
}

// ---- Actions nothing in the game sends ----

void HttpSender::SendGetAllChars() {
    if (OfflineMode()) {
        // Offline the listener is answered with an empty list during this very call, before it
        // returns, so callers must be ready for the answer by then.
        OnlineStateListener::Get().SlotsListed({});
        return;
    }
    EncryptWWWForm form = SlotForm();
    Post("getAllChars", form, &HttpHandler::ResponseGetAllChars);
}

void HttpSender::SendGetCharBin(int32_t slotId) {
    EncryptWWWForm form = SlotForm();
    form.EncryptAddField("charIndex", slotId);
    // The overlay names the download, and ResponseGetCharBin closes it whether or not the save
    // arrives.
    Post("getCharBin", form, &HttpHandler::ResponseGetCharBin, "sys_downloadingCloudSave");
}

void HttpSender::SendUpdateCharBin(int32_t slotId, const std::string& chunk) {
    EncryptWWWForm form = SlotForm();
    form.EncryptAddField("charIndex", slotId);
    form.EncryptAddField("chunk", chunk);
    Post("updateChar", form, &HttpHandler::ResponseUpdateCharBin, "sys_uploadingCloudSave");
}

void HttpSender::SendCreateChar(int32_t slotId, const std::string& charName, bool bForce) {
    if (OfflineMode()) {
        // Offline there is one made-up slot: index 0, mana 0 and coin 100, whatever slot and name
        // were asked for.
        OnlineStateListener::Get().SlotCreated(0, 0, 100);
        return;
    }
    EncryptWWWForm form = SlotForm();
    form.EncryptAddField("charName", charName);
    form.EncryptAddField("charIndex", slotId);
    // The flag travels as 1 or 0.
    form.EncryptAddField("force", bForce ? 1 : 0);
    Post("createChar", form, &HttpHandler::ResponseCreateChar, "sys_networking");
}

void HttpSender::SendDeleteChar(int32_t slotId) {
    EncryptWWWForm form = SlotForm();
    form.EncryptAddField("charIndex", slotId);
    Post("deleteChar", form, &HttpHandler::ResponseDeleteChar, "sys_networking");
}

void HttpSender::SendSelectChar(int32_t slotId) {
    if (OfflineMode()) {
        // Slot 0 whatever was asked for, matching the slot that SendCreateChar reports offline.
        OnlineStateListener::Get().SlotSelected(0);
        return;
    }
    EncryptWWWForm form = SlotForm();
    form.EncryptAddField("charIndex", slotId);
    Post("selectChar", form, &HttpHandler::ResponseSelectChar);
}

void HttpSender::SendPlayerLog(const std::vector<int32_t>& logData) {
    EncryptWWWForm form = SessionForm();
    // Sent as the text of a JSON array: the values 1, 2, 3 become "[1,2,3]" and an empty log "[]".
    form.EncryptAddField("data", nlohmann::json(logData).dump());
    Post("uploadPlayerLog", form, &HttpHandler::ResponsePlayerLog);
}

void HttpSender::OrderOpen() {
    EncryptWWWForm form = SessionForm();
    // The reply brings the order id that the purchase is then started with.
    Post("prePay", form, &HttpHandler::ResponseOrderOpen, "sys_networking");
}

void HttpSender::OrderClose(const std::string& orderId, const std::string& transId) {
    EncryptWWWForm form = SessionForm();
    form.EncryptAddField("orderId", orderId);
    form.EncryptAddField("transId", transId);
    // The mana total is set from the reply and not here, so a lost reply leaves the shown total
    // unchanged.
    Post("orderClose", form, &HttpHandler::ResponseOrderClose, "sys_networking");
}

void HttpSender::CheckOrder(const std::string& orderId) {
    EncryptWWWForm form = SessionForm();
    form.EncryptAddField("orderId", orderId);
    Clock* clock = App::Instance() ? App::TimeClock() : nullptr;
    // Prefers the app's clock and falls back to the device's when the app or its clock is missing.
    // The value is in ticks, not the milliseconds of NowMillis, and goes as decimal text.
    form.EncryptAddField("time", std::to_string(clock ? clock->Now().Ticks() : engine::DateTime::Now().Ticks()));
    Post("checkOrder", form, &HttpHandler::ResponseCheckOrder, "sys_networking");
}

void HttpSender::UseMoney(int32_t count) {
    EncryptWWWForm form = SessionForm();
    form.EncryptAddField("count", count);
    // Just asks: the money changes when the reply comes in, unlike UseDiamond, which changes the
    // mana at once.
    Post("useMoney", form, &HttpHandler::ResponseUseMoney, "sys_networking");
}

void HttpSender::AddMoney(int32_t count, int32_t wayId) {
    EncryptWWWForm form = SessionForm();
    form.EncryptAddField("count", count);
    form.EncryptAddField("wayId", wayId);
    Post("addMoney", form, &HttpHandler::ResponseAddMoney, "sys_networking");
}

void HttpSender::GetAllNotice() {
    EncryptWWWForm form = SessionForm();
    Post("getAllNotice", form, &HttpHandler::ResponseGetAllNotice, "sys_networking");
}

void HttpSender::BindGust(int32_t channelId, const std::string& param) {
    EncryptWWWForm form = SessionForm();
    // The channel is the one passed in, not GameChannel(), so the account can be bound to a
    // channel other than the game's own.
    form.EncryptAddField("channel", channelId);
    form.EncryptAddField("platformUid", param);
    form.EncryptAddField("os", ThirdPartyLoginMgr::GetInstance()->currentOS);
    Post("bindGuest", form, &HttpHandler::ResponseBindGuest, "sys_networking");
}

void HttpSender::Flip4Commersial2(int32_t, int32_t) {}
