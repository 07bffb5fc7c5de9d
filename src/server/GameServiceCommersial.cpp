// Campaigns, currency exchange and advert settings.
#include "server/GameService.h"
#include "server/ServerForm.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace {
bool ValidTicketType(const std::string& t) {
    return t.size() == 2 && (t[0] == 't' || t[0] == 'p' || t[0] == 'q' || t[0] == 'r') && (t[1] == '1' || t[1] == '2');
}
constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();

// The campaign-1 daily tasks and the tickets each pays: the server, not the client,
// says how many tickets a task is worth.
int64_t Campaign1TaskTickets(int64_t taskId) {
    static const std::pair<int64_t, int64_t> kTasks[] = {{23001, 1}, {23002, 8}, {23003, 8}, {23004, 10}, {23005, 10},
                                                         {23006, 3}, {23007, 3}, {23008, 5}, {23010, 5},  {23011, 5}};
    for (const auto& [id, tickets] : kTasks)
        if (id == taskId) return tickets;
    return 0;
}
// The campaign-2 daily tasks and the lottery tickets each pays.
int64_t Campaign2TaskTickets(int64_t taskId) {
    static const std::pair<int64_t, int64_t> kTasks[] = {
        {23001, 10}, {23002, 20}, {23003, 20}, {23004, 20}, {23005, 30}};
    for (const auto& [id, tickets] : kTasks)
        if (id == taskId) return tickets;
    return 0;
}
// The lottery-ticket packs of the store and what each holds.
int64_t LotteryPackTickets(int64_t productId) { return productId == 7018 ? 200 : productId == 7019 ? 30 : 0; }
// Used lottery tickets each one-time reward of campaign 2 needs, in order.
constexpr int64_t kUsedTicketSteps[] = {50, 150, 300};
// What a turned card of the campaign-2 board pays in campaign tickets.
bool Campaign2BoardTickets(int64_t count) { return count == 10 || count == 15 || count == 20 || count == 50; }
constexpr int64_t kDayMs = 24 * 3600 * 1000;
}  // namespace

int64_t GameService::TicketCount(int64_t account, std::string_view type) {
    auto q = db_.Prepare("SELECT count FROM tickets WHERE account = ? AND type = ?");
    q.Bind(1, account).Bind(2, type);
    if (q.Step()) return q.Int(0);
    if (type.empty() || type[0] != 't') return 0;
    // A campaign's tickets start at what the campaign hands out.
    auto c = db_.Prepare("SELECT tickets FROM campaigns WHERE category = ?");
    c.Bind(1, int64_t{type[1] - '0'});
    return c.Step() ? c.Int(0) : 0;
}

GameService::Json GameService::OnGetCommersial(const ServerForm&, int64_t account) {
    Json tickets;
    for (const char* t : {"t1", "t2", "p1", "p2", "q1", "q2", "r1", "r2"}) tickets[t] = TicketCount(account, t);
    Json active;
    for (int64_t category = 1; category <= 2; ++category) {
        auto q = db_.Prepare("SELECT subType, fromMs, toMs FROM campaigns WHERE category = ?");
        q.Bind(1, category);
        Json c;
        if (q.Step()) {
            c["from"] = std::to_string(q.Int(1));
            c["to"] = std::to_string(q.Int(2));
            c["now"] = q.Int(0);
        } else {
            c["from"] = "0";
            c["to"] = "0";
            c["now"] = 0;
        }
        active[std::string("t").append(std::to_string(category))] = std::move(c);
    }
    Json j;
    j["code"] = 200;
    j["ticketsData"] = std::move(tickets);
    j["activeActivityData"] = std::move(active);
    return j;
}

GameService::Json GameService::OnTickets(bool use, const ServerForm& f, int64_t account) {
    const std::string type = f.Text("type");
    int64_t count = 0;
    if (!ValidTicketType(type)) return Fail(400, "bad type");
    if (!f.Int("count", count) || count < 0 || count > kMaxCount) return Fail(400, "bad count");
    int64_t taskId = 0;
    const bool taskPaid = !use && (type == "t1" || type == "p2") && f.Int("taskId", taskId);
    if (!use && (type == "t1" || (type == "p2" && taskPaid))) {
        // Tickets earned by a task, once a day each, at the task's own count.
        if (!taskPaid || (count = type == "t1" ? Campaign1TaskTickets(taskId) : Campaign2TaskTickets(taskId)) == 0)
            return Fail(400, "no such task");
        auto q = db_.Prepare("SELECT 1 FROM ticket_claims WHERE account = ? AND type = ? AND taskId = ? AND day = ?");
        q.Bind(1, account).Bind(2, type).Bind(3, taskId).Bind(4, NowMs() / kDayMs);
        if (q.Step()) return Fail(400, "this task's tickets were already taken today");
    } else if (!use && type == "p2") {
        // Lottery tickets otherwise come only in the store's packs, at the pack's count.
        int64_t productId = 0;
        if (!f.Int("productId", productId) || (count = LotteryPackTickets(productId)) == 0)
            return Fail(400, "no such pack");
    } else if (!use && type == "q2") {
        return Fail(400, "used tickets are counted when they are used");
    } else if (!use && type == "r2") {
        // One used-ticket reward at a time, once its step of used tickets is reached.
        const int64_t taken = TicketCount(account, "r2");
        if (count != 1 || taken >= 3 || TicketCount(account, "q2") < kUsedTicketSteps[taken])
            return Fail(400, "this reward is not due");
    } else if (!use && type == "t2" && !Campaign2BoardTickets(count)) {
        return Fail(400, "count not allowed");
    } else if (use && type[0] != 't' && type != "p2") {
        return Fail(400, "only tickets are spent");
    }
    const int64_t have = TicketCount(account, type);
    const int64_t next = use ? have - count : have + count;
    if (next < 0) return Fail(400, "not enough tickets");
    if (next > kMaxCount) return Fail(400, "too many tickets");
    // A lottery ticket spent is also counted as used, in the same step.
    const bool countsUsed = use && type == "p2";
    const int64_t used = countsUsed ? std::min(kMaxCount, TicketCount(account, "q2") + count) : 0;
    if (!db_.Exec("BEGIN")) return Fail(500, "busy");
    auto store = [&](std::string_view t, int64_t n) {
        return db_
            .Prepare(
                "INSERT INTO tickets(account, type, count) VALUES(?, ?, ?) "
                "ON CONFLICT(account, type) DO UPDATE SET count = excluded.count")
            .Bind(1, account)
            .Bind(2, t)
            .Bind(3, n)
            .Run();
    };
    if (!store(type, next) || (countsUsed && !store("q2", used)) || !db_.Exec("COMMIT")) {
        db_.Exec("ROLLBACK");
        return Fail(500, "cannot store tickets");
    }
    if (taskId != 0)
        db_.Prepare("INSERT OR IGNORE INTO ticket_claims(account, type, taskId, day) VALUES(?, ?, ?, ?)")
            .Bind(1, account)
            .Bind(2, type)
            .Bind(3, taskId)
            .Bind(4, NowMs() / kDayMs)
            .Run();
    Json data;
    if (type[0] == 't') {
        for (const char* t : {"t1", "t2"}) data[t] = TicketCount(account, t);
    } else {
        for (const char* t : {"p1", "q1", "r1", "p2", "q2", "r2"}) data[t] = TicketCount(account, t);
    }
    Json j;
    j["code"] = 200;
    j["ticketsData"] = std::move(data);
    return j;
}

GameService::Json GameService::OnDiamond2Money(const ServerForm& f, int64_t account) {
    int64_t count = 0, debt = 0;
    if (!f.Int("diamondCount", count) || count < 0 || count > kMaxCount) return Fail(400, "bad diamond count");
    if (!f.Int("debt", debt) || debt < 0) return Fail(400, "bad debt");
    debt = std::min(debt, kMaxCount);
    // Diamonds are granted on the device, so this ledger cannot hold the player's
    // balance: it records each exchange and keeps the totals of what went through
    // the server (diamonds spent count down from 0). The game applies the
    // exchange's own change to the balance it keeps.
    auto q = db_.Prepare("SELECT diamond, coin FROM accounts WHERE id = ?");
    q.Bind(1, account);
    if (!q.Step()) return Fail(500, "no account");
    const int64_t paid = count * config_.coinPerDiamond;
    const int64_t diamond = std::max<int64_t>(-kMaxCount, q.Int(0) - count);
    const int64_t coin = std::min<int64_t>(kMaxCount, q.Int(1) + paid);
    if (!db_.Exec("BEGIN")) return Fail(500, "busy");
    const bool ok = db_.Prepare("UPDATE accounts SET diamond = ?, coin = ?, debt = ? WHERE id = ?")
                        .Bind(1, diamond)
                        .Bind(2, coin)
                        .Bind(3, debt)
                        .Bind(4, account)
                        .Run() &&
        db_.Prepare("INSERT INTO exchanges(account, diamonds, coin, debt, time) VALUES(?, ?, ?, ?, ?)")
            .Bind(1, account)
            .Bind(2, count)
            .Bind(3, paid)
            .Bind(4, debt)
            .Bind(5, NowMs() / 1000)
            .Run();
    if (!ok || !db_.Exec("COMMIT")) {
        db_.Exec("ROLLBACK");
        return Fail(500, "cannot store the exchange");
    }
    Json coinData;
    coinData["d"] = diamond;
    coinData["c"] = coin;
    coinData["debt"] = debt;
    Json j;
    j["code"] = 200;
    j["coinData"] = std::move(coinData);
    return j;
}

GameService::Json GameService::OnUseMoneyAndDiamond(const ServerForm& f, int64_t account) {
    int64_t diamond = 0, money = 0;
    if (!f.Int("diamond", diamond) || !f.Int("money", money) || diamond < 0 || money < 0 || diamond > kMaxCount ||
        money > kMaxCount)
        return Fail(400, "bad amounts");
    auto q = db_.Prepare("SELECT diamond, coin FROM accounts WHERE id = ?");
    q.Bind(1, account);
    if (!q.Step()) return Fail(500, "no account");
    // Spending more than the ledger holds is refused, not clamped.
    if (diamond > q.Int(0)) return Fail(400, "not enough diamonds");
    if (money > q.Int(1)) return Fail(400, "not enough cash");
    const int64_t d = q.Int(0) - diamond;
    const int64_t c = q.Int(1) - money;
    if (!db_.Prepare("UPDATE accounts SET diamond = ?, coin = ? WHERE id = ?")
             .Bind(1, d)
             .Bind(2, c)
             .Bind(3, account)
             .Run())
        return Fail(500, "cannot store the payment");
    Json coinData;
    coinData["c"] = c;
    coinData["d"] = d;
    Json j;
    j["code"] = 200;
    j["coinData"] = std::move(coinData);
    return j;
}

GameService::Json GameService::OnAdTable(bool ecpm, const ServerForm& f, int64_t) {
    const std::string os = f.Text("os") == "ios" ? "ios" : "android";
    Json data = Json::object();
    for (const char* country : ServerDb::kCountries) {
        auto q = db_.Prepare("SELECT ecpm, maxInterstitial FROM ad_settings WHERE country = ? AND os = ?");
        q.Bind(1, std::string_view(country)).Bind(2, os);
        if (!q.Step()) continue;
        if (ecpm) data[country] = q.Real(0);
        else data[country] = q.Int(1);
    }
    Json j;
    j["code"] = 200;
    j["data"] = std::move(data);
    return j;
}

GameService::Json GameService::OnGetDefinition(const ServerForm&, int64_t) {
    Json j;
    j["code"] = 200;
    j["definition"] = config_.definition;
    return j;
}
