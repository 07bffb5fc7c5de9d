/*
 * Turns an action name and a form body into a JSON reply backed by the database. Handle first
 * checks the body without the store lock, then takes mutex_ once so Dispatch can check the session
 * and run one handler, and releases it before the reply is serialised. Open must succeed first, or
 * requests get 503. Log lines go through Write under a separate lock, either straight to the
 * engine log or into a list that TakeLog empties.
 */
#include "server/GameService.h"

#include "protocol/FormBody.h"
#include "protocol/FormSigner.h"
#include "server/ServerForm.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <set>

namespace {
// The action names that Handle lets through. A new action needs an entry here and a branch in
// Dispatch: without the entry it is refused before its form is decoded, without the branch it ends
// in Dispatch's final 404.
const std::set<std::string_view, std::less<>>& Actions() {
    static const std::set<std::string_view, std::less<>> kActions = {
        "getVersion",     "tryLogin",      "getUnixTime",  "getEcpm",    "getMailsByGame", "getDefinition",
        "getAdTime",      "getCommersial", "useTickets",   "addTickets", "diamond2Money",  "useMoneyAndDiamond",
        "getMailRewards", "delUserMail",   "readUserMail", "useCode",    "check18",        "commitData",
        "saveChunk",      "getChunk",      "bindGuest"};
    return kActions;
}

// Actions that carry no session id.
bool Sessionless(std::string_view action) { return action == "getVersion" || action == "tryLogin"; }

// These three fields get the larger per-field bound in Handle. SaveFits bounds their sum later, in
// the handlers that store them.
bool IsSaveField(std::string_view name) { return name == "bin1" || name == "bin2" || name == "bin3"; }

constexpr size_t kMaxNameBytes = 64;
}  // namespace

GameService::GameService(ServerConfig config) : config_(std::move(config)) {}
GameService::~GameService() = default;

bool GameService::IsAction(std::string_view action) { return Actions().count(action) != 0; }

// Milliseconds since the Unix epoch, unless the configuration supplies its own clock.
// SessionAccount calls this with mutex_ held, so a supplied clock must not call back into Handle
// or Open.
int64_t GameService::NowMs() const {
    if (config_.nowMs) return config_.nowMs();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool GameService::Open(std::string& error) { return Open(error, NowMs()); }

bool GameService::Open(std::string& error, int64_t nowMs) {
    // Held for the whole opening, so a request arriving meanwhile waits in IsOpen. The failure
    // below is logged under this lock, which fixes the order as mutex_ then logMutex_; Write must
    // never take mutex_.
    std::lock_guard lock(mutex_);
    if (!db_.Open(config_.dbPath, nowMs, config_.seedVersion, config_.seedForceUpdate, error, config_.syncEachCommit)) {
        Write(engine::LogLevel::Error, "game server: cannot open the database: " + error);
        return false;
    }
    return true;
}

void GameService::Write(engine::LogLevel level, std::string text) {
    std::lock_guard lock(logMutex_);
    if (!config_.deferLog) {
        engine::Log::Write(level, text);
        return;
    }
    log_.emplace_back(level, std::move(text));
    // Set after the line is in the list and still under logMutex_, so a reader that sees the flag
    // and takes the lock finds the line.
    logged_.store(true, std::memory_order_release);
}

std::vector<GameService::LogLine> GameService::TakeLog() {
    std::vector<LogLine> out;
    // A line being added at this moment may be missed; it stays in the list for the next call.
    if (!logged_.load(std::memory_order_acquire)) return out;
    std::lock_guard lock(logMutex_);
    // Cleared under the lock together with the swap, so a line written afterwards sets the flag
    // again and is not stranded.
    logged_.store(false, std::memory_order_relaxed);
    out.swap(log_);
    return out;
}

GameService::Json GameService::Fail(int code, std::string_view msg) {
    Json j;
    j["code"] = code;
    j["msg"] = msg;
    return j;
}

ServerReply GameService::Handle(std::string_view action, std::string_view body) {
    // Only the store is shared: decoding, checking the signature and writing the
    // reply (long for a cloud save) run outside the lock, so a large action holds
    // the others back no longer than its reads and writes.
    auto reply = [](int status, const Json& j) {
        // Stored texts came from requests and may hold broken UTF-8; never let that throw.
        return ServerReply{status, j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)};
    };
    // A refusal carries the same number as HTTP status and as the JSON code. The action is cut to
    // 64 bytes to keep the log line short.
    auto refuse = [&](int status, std::string_view why) {
        Write(engine::LogLevel::Warning,
              "game server: refused " + std::string(action.substr(0, 64)) + ": " + std::string(why));
        return reply(status, Fail(status, why));
    };
    if (!IsOpen()) return refuse(503, "server not ready");
    if (!IsAction(action)) return refuse(404, "unknown action");
    if (body.size() > config_.maxRequestBytes) return refuse(413, "request too large");

    protocol::FormFields fields;
    std::string why;
    if (!protocol::FormBody::Decode(body, fields, &why)) return refuse(400, why);
    if (fields.size() > config_.maxFields) return refuse(413, "too many fields");
    // Holds views into the names in `fields`, so `fields` must stay unchanged while this loop
    // runs.
    std::set<std::string_view> names;
    for (const auto& f : fields) {
        if (f.name.size() > kMaxNameBytes) return refuse(413, "field name too long");
        const size_t limit = IsSaveField(f.name) ? config_.maxSaveFieldBytes : config_.maxTextFieldBytes;
        if (f.value.size() > limit) return refuse(413, "field too large");
        if (!names.insert(f.name).second) return refuse(400, "duplicate field");
    }
    if (action != protocol::kUnsignedAction && !protocol::FormSigner::Verify(fields, config_.salt))
        return refuse(403, "bad signature");

    const ServerForm form(std::move(fields));
    Json result;
    try {
        // The handlers rely on this lock and must not take mutex_ again, as it is not recursive.
        // When one throws, unwinding releases it before the catch block logs.
        std::lock_guard lock(mutex_);
        result = Dispatch(action, form);
    } catch (const std::exception& e) {
        Write(engine::LogLevel::Error, "game server: " + std::string(action) + " failed: " + e.what());
        // The exception's text goes to the log only; the client gets a fixed message.
        return reply(500, Fail(500, "internal error"));
    }
    // A failure returned by Dispatch still travels as HTTP 200, with its own number in the JSON
    // `code`: an expired session is status 200 with code 404.
    return reply(200, result);
}

bool GameService::IsOpen() {
    std::lock_guard lock(mutex_);
    return db_.IsOpen();
}

ServerReply GameService::TooLarge(std::string_view action) {
    Write(engine::LogLevel::Warning,
          "game server: refused " + std::string(action.substr(0, 64)) + ": request too large");
    return ServerReply{413, Fail(413, "request too large").dump()};
}

int64_t GameService::SessionAccount(const ServerForm& form) {
    const std::string id = form.Text("sessionId");
    if (id.empty()) return 0;
    const int64_t now = NowMs();
    auto q = db_.Prepare("SELECT account, expires FROM sessions WHERE id = ?");
    q.Bind(1, id);
    if (!q.Step()) return 0;
    const int64_t account = q.Int(0);
    // The expiry moment itself counts as expired. With a lifetime of 1000 ms, a call at 5000
    // stores 6000; a call at 5999 is accepted and moves it to 6999, while one at 6000 would delete
    // the row.
    if (q.Int(1) <= now) {
        db_.Prepare("DELETE FROM sessions WHERE id = ?").Bind(1, id).Run();
        return 0;
    }
    db_.Prepare("UPDATE sessions SET expires = ? WHERE id = ?")
        .Bind(1, now + config_.sessionLifetimeMs)
        .Bind(2, id)
        .Run();
    return account;
}

// Runs with mutex_ held by Handle. The two actions answered first need no session; every branch
// after the account check can rely on a nonzero account.
GameService::Json GameService::Dispatch(std::string_view action, const ServerForm& f) {
    if (action == "getVersion") return OnGetVersion(f);
    if (action == "tryLogin") return OnTryLogin(f);

    const int64_t account = Sessionless(action) ? 0 : SessionAccount(f);
    if (account == 0) return Fail(404, "session expired");
    if (action == "commitData") return OnCommitData(f, account);
    if (action == "saveChunk") return OnSaveChunk(f, account);
    if (action == "getChunk") return OnGetChunk(f, account);
    if (action == "bindGuest") return OnBindGuest(f, account);
    if (action == "getUnixTime") return OnGetUnixTime(f, account);
    if (action == "getMailsByGame") return OnGetMails(f, account);
    if (action == "getMailRewards" || action == "delUserMail" || action == "readUserMail")
        return OnMailAction(action, f, account);
    if (action == "useCode") return OnUseCode(f, account);
    if (action == "check18") return OnCheck18(f, account);
    if (action == "getCommersial") return OnGetCommersial(f, account);
    if (action == "useTickets") return OnTickets(true, f, account);
    if (action == "addTickets") return OnTickets(false, f, account);
    if (action == "diamond2Money") return OnDiamond2Money(f, account);
    if (action == "useMoneyAndDiamond") return OnUseMoneyAndDiamond(f, account);
    if (action == "getEcpm") return OnAdTable(true, f, account);
    if (action == "getAdTime") return OnAdTable(false, f, account);
    if (action == "getDefinition") return OnGetDefinition(f, account);
    return Fail(404, "unknown action");
}
