// Replies of the actions nothing in the game sends (save slots, orders,
// server-kept cash, notices, guest binding) and the handlers without a sender.
#include "online/HttpHandler.h"
#include "online/OnlineStateListener.h"
#include "online/OnlineListener.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "gui/UIUtil.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "online/HttpOutcome.h"
#include "online/IAPMgr.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

// Cells stand in the order of HttpFailRow: transport, status, expired, other. The last two both
// show the server's own msg, so an expired session looks to the player like any refusal and starts
// no login.
constexpr HttpFailRow kSlotMsgRow{HttpFail::ConnectToast, HttpFail::ErrorToast, HttpFail::MsgDialog,
                                  HttpFail::MsgDialog};
// Same first two cells as kSlotMsgRow, but a refusal shows the code instead of the msg: code 500
// gives the server error text with 500 added at its end.
constexpr HttpFailRow kSlotCodeRow{HttpFail::ConnectToast, HttpFail::ErrorToast, HttpFail::ErrorToast,
                                   HttpFail::ErrorToast};
// An expired session or a refused code shows the player nothing; the warning in the log is the one
// trace of it.
constexpr HttpFailRow kSlotQuietRow{HttpFail::ConnectToast, HttpFail::ErrorToast, HttpFail::Nothing, HttpFail::Nothing};
// Unlike the other slot rows, a status failure leads to a dialog whose confirmation logs in again.
constexpr HttpFailRow kSetCharBinRow{HttpFail::ConnectToast, HttpFail::ReloginDialog, HttpFail::MsgDialog,
                                     HttpFail::MsgDialog};
// On an expired session a new login starts silently and the action is not repeated, so the player
// has to ask for it again.
constexpr HttpFailRow kLikeMailChangeRow{HttpFail::ConnectToast, HttpFail::ErrorDialog, HttpFail::SilentLogin,
                                         HttpFail::ErrorDialog};
// Differs from kLikeMailChangeRow in the status and refused cells: confirming those dialogs logs
// in again. The replies below that set a balance use this row.
constexpr HttpFailRow kLikeMailRewardRow{HttpFail::ConnectToast, HttpFail::ReloginDialog, HttpFail::SilentLogin,
                                         HttpFail::ReloginDialog};
constexpr HttpFailRow kBindRow{HttpFail::ConnectDialog, HttpFail::ErrorToast, HttpFail::MsgDialog, HttpFail::MsgDialog};
// Shows nothing for any failure kind, though HttpOutcome still logs each one.
constexpr HttpFailRow kQuietRow{HttpFail::Nothing, HttpFail::Nothing, HttpFail::Nothing, HttpFail::Nothing};

OnlineStateListener& States() { return OnlineStateListener::Get(); }

std::shared_ptr<DataSysUser> UserSys() { return HttpHandler::UserData(); }
// Bound as references so the handlers can call these statics unqualified. Member returns a
// reference into the reply's body or to a static null, so its result must not be kept longer than
// the HttpReply it was read from.
constexpr auto& Member = HttpReply::Member;
constexpr auto& IntOf = HttpReply::IntOf;
constexpr auto& TextOf = HttpReply::TextOf;
}  // namespace

void HttpHandler::ResponseGetAllChars(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("getAllChars", request, kSlotMsgRow);
    if (r.kind != HttpReplyKind::Success) return;
    std::vector<DataSysUser::SaveSlotInfo> slots;
    const Json& chars = Member(r.Body(), "chars");
    // When `chars` is missing or not an array, the list stays empty and is still reported below,
    // so the listener gets an answer to each successful reply.
    if (chars.is_array()) {
        for (const auto& c : chars) {
            // Entries are not checked: one without a charIndex is still listed, with index 0 and
            // empty texts.
            DataSysUser::SaveSlotInfo s;
            s.charIndex = IntOf(Member(c, "charIndex"));
            s.charName = TextOf(Member(c, "charName"));
            // Member gives null for a key looked up in null, so a character without coinData reads
            // as 0 mana and 0 coin without a check of its own.
            s.mana = IntOf(Member(Member(c, "coinData"), "d"));
            s.coin = IntOf(Member(Member(c, "coinData"), "c"));
            s.charId = TextOf(Member(c, "charId"));
            // Has to be an integer above 0. IntOf reads a JSON true as 0, so a server sending a
            // boolean here would mark the slot as having no save.
            s.bHasBin = IntOf(Member(c, "hasBin")) > 0;
            slots.push_back(std::move(s));
        }
    }
    States().SlotsListed(slots);
}

void HttpHandler::ResponseGetCharBin(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("getCharBin", request, kSlotCodeRow);
    if (r.kind != HttpReplyKind::Success) return;
    // A reply without a chunk still arrives at the listener, as an empty text; the listener has to
    // tell that apart from a save.
    States().SlotSaveArrived(IntOf(Member(r.Body(), "charIndex")), TextOf(Member(r.Body(), "chunk")));
}

// Nothing is read from the body: success means just a toast, and the slot list is not refreshed
// from here.
void HttpHandler::ResponseUpdateCharBin(const engine::WebRequest& request) {
    if (HttpOutcome::Handle("updateChar", request, kSlotMsgRow).kind == HttpReplyKind::Success)
        UIUtil::ShowToast(HttpOutcome::Text("sys_uploadCloudSave_Done"));
}

void HttpHandler::ResponseCreateChar(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("createChar", request, kSlotMsgRow);
    if (r.kind != HttpReplyKind::Success) return;
    const Json& coin = Member(r.Body(), "coinData");
    // Argument order is slot, mana, coin. A body with charIndex 2 and coinData {"d": 5, "c": 100}
    // becomes SlotCreated(2, 5, 100).
    States().SlotCreated(IntOf(Member(r.Body(), "charIndex")), IntOf(Member(coin, "d")), IntOf(Member(coin, "c")));
}

void HttpHandler::ResponseDeleteChar(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("deleteChar", request, kSlotCodeRow);
    if (r.kind != HttpReplyKind::Success) return;
    // The slot comes from the reply, not from the request, and a reply without charIndex reports
    // slot 0.
    States().SlotDeleted(IntOf(Member(r.Body(), "charIndex")));
}

void HttpHandler::ResponseSelectChar(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("selectChar", request, kSlotQuietRow);
    if (r.kind != HttpReplyKind::Success) return;
    States().SlotSelected(IntOf(Member(r.Body(), "charIndex")));
}

void HttpHandler::ResponseSetCharBin(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("setCharBin", request, kSetCharBinRow);
    if (r.kind != HttpReplyKind::Success) return;
    // Reported through the same listener call as selectChar, so a listener cannot tell the two
    // actions apart.
    States().SlotSelected(IntOf(Member(r.Body(), "charIndex")));
}

void HttpHandler::ResponsePlayerLog(const engine::WebRequest& request) {
    // SendPlayerLog raises no busy overlay, so its reply leaves alone whatever overlay is up for
    // another request. The returned reply is dropped, as success needs no follow-up.
    HttpOutcome::HandleKeepingOverlay("uploadPlayerLog", request, kQuietRow);
}

void HttpHandler::ResponseCafeNewRankData(const engine::WebRequest& request) {
    HttpOutcome::HandleKeepingOverlay("cafeNewRankData", request, kQuietRow);
}

void HttpHandler::ResponseOrderOpen(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("prePay", request, kLikeMailChangeRow);
    if (r.kind != HttpReplyKind::Success) return;
    // The opened order goes to the store flow, which the platform's own report then completes.
    Game* g = App::Game();
    // Without a game or a purchase manager the order id is dropped and no purchase starts. A reply
    // lacking orderId passes an empty text on.
    if (IAPMgr* iap = g ? g->PurchaseMgr() : nullptr) iap->DoPurchase(TextOf(Member(r.Body(), "orderId")));
}

void HttpHandler::ResponseOrderClose(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("orderClose", request, kLikeMailRewardRow);
    if (r.kind != HttpReplyKind::Success) return;
    // OnChangeManaDone takes the new total, as the calls in HttpSender::AddDiamond show, so the
    // reply's `diamond` is passed as it stands and not added to the old value. The total is set
    // before ManaBought, so a listener reading the user then finds the new one.
    if (auto user = UserSys()) user->OnChangeManaDone(IntOf(Member(r.Body(), "diamond")));
    OnlineListener::Get().ManaBought();
}

void HttpHandler::ResponseCheckOrder(const engine::WebRequest& request) {
    // The result is dropped on purpose of the flow: success closes the overlay and does nothing
    // else, while failures go through the row.
    HttpOutcome::Handle("checkOrder", request, kLikeMailChangeRow);
}

void HttpHandler::ResponseUseMoney(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("useMoney", request, kLikeMailRewardRow);
    if (r.kind != HttpReplyKind::Success) return;
    // In coinData `c` is the coin and `d` the mana. The server's value is handed on unchanged; the
    // count that was asked for plays no part here.
    if (auto user = UserSys()) user->OnChangeMoneyDone(IntOf(Member(Member(r.Body(), "coinData"), "c")));
}

void HttpHandler::ResponseAddMoney(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("addMoney", request, kLikeMailRewardRow);
    if (r.kind != HttpReplyKind::Success) return;
    // Same path as useMoney: the reply carries the resulting value, so adding and spending need no
    // difference in sign.
    if (auto user = UserSys()) user->OnChangeMoneyDone(IntOf(Member(Member(r.Body(), "coinData"), "c")));
}

void HttpHandler::ResponseUseDiamond(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("useDiamond", request, kLikeMailRewardRow);
    if (r.kind != HttpReplyKind::Success) return;
    // Reads `d`, where the money replies read `c`; mixing them up would show one currency's value
    // as the other's.
    if (auto user = UserSys()) user->OnChangeManaDone(IntOf(Member(Member(r.Body(), "coinData"), "d")));
}

void HttpHandler::ResponseAddDiamond(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("addDiamond", request, kLikeMailRewardRow);
    if (r.kind != HttpReplyKind::Success) return;
    if (auto user = UserSys()) user->OnChangeManaDone(IntOf(Member(Member(r.Body(), "coinData"), "d")));
}

void HttpHandler::ResponseGetAllNotice(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("getAllNotice", request, kLikeMailChangeRow);
    if (r.kind != HttpReplyKind::Success) return;
    const Json& notices = Member(r.Body(), "notices");
    std::vector<NoticeData> list;
    // The array check matters because a range-for over a nlohmann value that is a single text or
    // number would visit it once, as if it were a notice. Without an array the listener gets an
    // empty list.
    if (notices.is_array())
        for (const auto& n : notices) list.push_back({TextOf(Member(n, "title")), TextOf(Member(n, "content"))});
    OnlineListener::Get().NoticesArrived(std::move(list));
}

void HttpHandler::ResponseBindGuest(const engine::WebRequest& request) {
    // The row shows a failed connection as a dialog, not a toast, and GuestBound is reported on
    // success alone.
    if (HttpOutcome::Handle("bindGuest", request, kBindRow).kind == HttpReplyKind::Success)
        OnlineListener::Get().GuestBound();
}
