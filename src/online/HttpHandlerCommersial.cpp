// Replies of the campaign, currency-exchange and advert-setting actions.
#include "online/HttpHandler.h"
#include "online/OnlineListener.h"

#include "model/CommersialInfo.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "online/AdsMgr.h"
#include "online/HttpOutcome.h"
#include "protocol/FormField.h"

#include "engine/core/Config.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace {
// The first entry answers a failed connection, the third an expired session and the last a refusal
// by code. A refused ticket request therefore shows nothing here, and its caller learns of it from
// the false result.
constexpr HttpFailRow kCommersialRow{HttpFail::ConnectDialogLogin, HttpFail::ErrorToast, HttpFail::SilentLogin,
                                     HttpFail::Nothing};
// Only a failed connection stays a toast; the other failures lead to a relogin. The exchange
// handlers return on all of them before touching the balance.
constexpr HttpFailRow kExchangeRow{HttpFail::ConnectToast, HttpFail::ReloginDialog, HttpFail::ErrorReloginDialog,
                                   HttpFail::ReloginDialog};
constexpr HttpFailRow kAdTableRow{HttpFail::ConnectToast, HttpFail::ErrorToast, HttpFail::ErrorToast,
                                  HttpFail::ErrorToast};
// A failed definition request stays unseen by the player and leaves the advert flag as it was.
constexpr HttpFailRow kSilentRow{HttpFail::Nothing, HttpFail::Nothing, HttpFail::Nothing, HttpFail::Nothing};

// The keys looked up in the reply's advert tables, so they must match its spelling exactly. A
// country missing here is not copied even when the reply carries it.
constexpr const char* kCountries[23] = {"US", "CA", "AU", "NZ", "UK", "DE", "FR", "NL", "AT", "IE", "CH", "DK",
                                        "BE", "SE", "TH", "MY", "ID", "VN", "AE", "SG", "TW", "HK", "MA"};

using Json = nlohmann::ordered_json;
// Lookups are chained without checks below, as in Member(Member(body, "coinData"), "debt"), so the
// handlers rely on Member accepting an absent or non-object parent.
constexpr auto& Member = HttpReply::Member;
constexpr auto& IntOf = HttpReply::IntOf;
// Null without a game or its data manager; the callers test for it and then drop the reply.
std::shared_ptr<DataSysUser> UserSys() { return HttpHandler::UserData(); }

// Milliseconds as decimal text to whole seconds; anything else reads as 0.
int64_t MsTextToSeconds(const Json& v) {
    // A JSON number is refused too: the time must arrive as text.
    if (!v.is_string()) return 0;
    const std::string& s = v.get_ref<const std::string&>();
    int64_t ms = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), ms);
    // The whole text must be digits with at most a leading minus. "1700000000999" gives
    // 1700000000, while "12x" stops early, and empty or overflowing text sets an error, so these
    // give 0.
    if (ec != std::errc() || end != s.data() + s.size()) return 0;
    return ms / 1000;
}

// A ticket or counter reply sets the totals of the campaigns already listed.
void ApplyTickets(const HttpReply& r, bool counters) {
    // The callers pass the reply on before looking at its kind, so failures are turned away here
    // and the old totals stay.
    if (r.kind != HttpReplyKind::Success) return;
    auto user = UserSys();
    if (!user) return;
    const Json& data = Member(r.Body(), "ticketsData");
    // The category number is also the key suffix: category 2 reads "t2", or "p2", "q2" and "r2"
    // for counters. Values are overwritten, not added, so they must be totals.
    for (int32_t i = 1; i <= 2; ++i) {
        auto c = user->GetCommersialByCategory(i);
        // A category that is not listed is skipped rather than created; ResponseGetCommersial is
        // what builds the entries.
        if (!c) continue;
        const std::string n = std::to_string(i);
        if (counters) {
            c->param1 = IntOf(Member(data, ("p" + n).c_str()));
            c->param2 = IntOf(Member(data, ("q" + n).c_str()));
            c->param3 = IntOf(Member(data, ("r" + n).c_str()));
        } else {
            c->ticketCount = IntOf(Member(data, ("t" + n).c_str()));
        }
    }
}

// V picks how a value is read: a float table takes any JSON number, so 3 becomes 3.0, and other
// tables go through IntOf.
template <class V>
void FillAdTable(const HttpReply& r, engine::Dict<engine::Text, V>& table) {
    const Json& data = Member(r.Body(), "data");
    // Checked before the table is emptied, so a success reply without usable data keeps the
    // previous values.
    if (!data.is_object()) return;
    // Starts afresh, so nothing from an earlier reply survives. Each listed country then gets an
    // entry, and in a float table a missing or non-numeric one becomes 0.
    table = engine::Dict<engine::Text, V>::Empty();
    for (const char* code : kCountries) {
        const Json& v = Member(data, code);
        if constexpr (std::is_same_v<V, float>) table.Set(code, v.is_number() ? v.get<float>() : 0.0f);
        else table.Set(code, IntOf(v));
    }
}
}  // namespace

void HttpHandler::ResponseGetCommersial(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("getCommersial", request, kCommersialRow);
    if (r.kind != HttpReplyKind::Success) return;
    auto user = UserSys();
    if (!user) return;
    const Json& tickets = Member(r.Body(), "ticketsData");
    const Json& active = Member(r.Body(), "activeActivityData");
    auto list = engine::List<std::shared_ptr<CommersialInfo>>::Empty();
    // Both categories are built even when the reply lacks one, so a success leaves entries 1 and 2
    // in the list for ApplyTickets to find.
    for (int32_t i = 1; i <= 2; ++i) {
        const std::string n = std::to_string(i);
        const Json& a = Member(active, ("t" + n).c_str());
        auto c = std::make_shared<CommersialInfo>();
        c->category = i;
        c->subType = IntOf(Member(a, "now"));
        // The window is kept in seconds although the reply counts milliseconds; an unreadable
        // bound becomes 0.
        c->startTick = MsTextToSeconds(Member(a, "from"));
        c->endTick = MsTextToSeconds(Member(a, "to"));
        c->ticketCount = IntOf(Member(tickets, ("t" + n).c_str()));
        c->param1 = IntOf(Member(tickets, ("p" + n).c_str()));
        c->param2 = IntOf(Member(tickets, ("q" + n).c_str()));
        c->param3 = IntOf(Member(tickets, ("r" + n).c_str()));
        list.Add(std::move(c));
    }
    // The list is replaced whole and before the listener is told, so whoever reacts to the arrival
    // already reads the new campaigns.
    user->InitializeCommersials(std::move(list));
    OnlineListener::Get().CommercialsArrived();
}

bool HttpHandler::ResponseUseCommersialTicket(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("useTickets", request, kCommersialRow);
    ApplyTickets(r, false);
    // Reports the server's answer alone: it is true even when there was no player data to put the
    // totals in.
    return r.kind == HttpReplyKind::Success;
}
bool HttpHandler::ResponseAddCommersialTicket(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("addTickets", request, kCommersialRow);
    ApplyTickets(r, false);
    return r.kind == HttpReplyKind::Success;
}
// Shares the "useTickets" action with the ticket handler; only the flag differs, so this one
// updates the three params and leaves ticketCount alone.
bool HttpHandler::ResponseUseCommersialParam(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("useTickets", request, kCommersialRow);
    ApplyTickets(r, true);
    return r.kind == HttpReplyKind::Success;
}
bool HttpHandler::ResponseAddCommersialParam(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("addTickets", request, kCommersialRow);
    ApplyTickets(r, true);
    return r.kind == HttpReplyKind::Success;
}

void HttpHandler::ResponseDiamond2Money(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("diamond2Money", request, kExchangeRow);
    if (r.kind != HttpReplyKind::Success) return;
    auto user = UserSys();
    if (!user) return;
    // Diamonds are granted on the device, so the server's totals cannot be the
    // player's: the exchange's own change (noted when it was asked for) is applied
    // to the local balance instead. The debt is the one the request carried.
    const auto& view = *user->viewUser;
    // Widened to 64 bits so the sum cannot overflow before it is clamped. With 100 diamonds a
    // change of -30 gives 70, and one of -150 gives -50, which is stored as 0.
    const int64_t diamonds = int64_t{view.mana} + view.manaDelta2Confirm;
    const int64_t cash = user->Company().cash + view.moneyDelta2Confirm;
    const Json& coin = Member(r.Body(), "coinData");
    // The debt is taken from the reply only when it is an integer; otherwise the company's present
    // debt is handed back unchanged.
    const int32_t debt = Member(coin, "debt").is_number_integer() ? IntOf(Member(coin, "debt")) : user->Company().debt;
    user->OnExchangeMoneyDone(
        static_cast<int32_t>(std::clamp<int64_t>(diamonds, 0, std::numeric_limits<int32_t>::max())), cash, debt);
}

void HttpHandler::ResponseUseMoneyAndDiamond(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("useMoneyAndDiamond", request, kExchangeRow);
    if (r.kind != HttpReplyKind::Success) return;
    auto user = UserSys();
    if (!user) return;
    // As the exchange: the payment's own change, on the balance the device keeps.
    const auto& view = *user->viewUser;
    const int64_t diamonds = int64_t{view.mana} + view.manaDelta2Confirm;
    // Money comes first and diamonds second here, the reverse of OnExchangeMoneyDone. No debt is
    // passed, and only the diamonds are clamped to the 32-bit range.
    user->OnChangeMoneyAndDiamondDone(
        user->Company().cash + view.moneyDelta2Confirm,
        static_cast<int32_t>(std::clamp<int64_t>(diamonds, 0, std::numeric_limits<int32_t>::max())));
}

void HttpHandler::ResponseGetECPM(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("getEcpm", request, kAdTableRow);
    if (r.kind != HttpReplyKind::Success) return;
    // FillAdTable writes straight into the player data, so without it the reply is dropped.
    if (auto user = UserSys()) FillAdTable(r, user->ecpms);
}

void HttpHandler::ResponseGetInterstitialAd(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("getAdTime", request, kAdTableRow);
    if (r.kind != HttpReplyKind::Success) return;
    if (auto user = UserSys()) FillAdTable(r, user->maxInterstitialAdTimesPerDay);
}

void HttpHandler::ResponseGetDefinition(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("getDefinition", request, kSilentRow);
    if (r.kind != HttpReplyKind::Success) return;
    const Json& d = Member(r.Body(), "definition");
    AdsMgr* ads = AdsMgr::instance;
    if (!ads) return;
    // Cleared before the comparison, so a successful reply that no longer matches switches the
    // extra adverts off again.
    ads->bShowAdditionalAd = false;
    // The configured value wins; the development definition is the default handed to the lookup.
    const std::string expected =
        engine::Config::Current().Get(engine::Config::ExtraAdvertValue, protocol::kDevelopmentDefinition);
    // The type is tested first because get<std::string> throws on any other JSON type.
    if (d.is_string() && d.get<std::string>() == expected) {
        ads->bShowAdditionalAd = true;
        engine::Log::Info("### additional AD true ");
    }
}
