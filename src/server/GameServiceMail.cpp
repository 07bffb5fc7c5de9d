// Mail, gift codes and the real-name check.
#include "server/GameService.h"
#include "server/ServerForm.h"

#include "engine/core/DateTime.h"

#include <nlohmann/json.hpp>

namespace {
// A mail is listed when it is addressed to everyone or to the account, is
// within its dates and was not deleted by the account. ?1 account, ?2 now (s).
constexpr const char* kVisibleMails =
    "SELECT m.id, m.title, m.content, m.minVersion, m.attachments, m.fromTime, m.endTime, "
    "COALESCE(s.readState, 0), COALESCE(s.rewarded, 0) "
    "FROM mails m LEFT JOIN mail_states s ON s.mail = m.id AND s.account = ?1 "
    "WHERE (m.account = 0 OR m.account = ?1) AND m.fromTime <= ?2 AND m.endTime > ?2 "
    "AND COALESCE(s.deleted, 0) = 0 ";

// An 18-character resident identity number: 17 digits and a check character.
// Returns the birth date through y, m, d.
bool ValidIdentity(const std::string& id, int64_t& y, int64_t& m, int64_t& d) {
    if (id.size() != 18) return false;
    static const int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static constexpr char kCheck[] = "10X98765432";
    int sum = 0;
    for (int i = 0; i < 17; ++i) {
        if (id[i] < '0' || id[i] > '9') return false;
        sum += (id[i] - '0') * kWeights[i];
    }
    const char last = id[17] == 'x' ? 'X' : id[17];
    if (last != kCheck[sum % 11]) return false;
    auto num = [&](int from, int len) {
        int64_t v = 0;
        for (int i = from; i < from + len; ++i) v = v * 10 + (id[i] - '0');
        return v;
    };
    y = num(6, 4);
    m = num(10, 2);
    d = num(12, 2);
    if (y < 1900 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    // Reject dates such as 02-30 that do not exist.
    return engine::DateTime::IsValidDate(static_cast<int32_t>(y), static_cast<int32_t>(m), static_cast<int32_t>(d));
}
}  // namespace

GameService::Json GameService::OnGetMails(const ServerForm&, int64_t account) {
    const int64_t nowS = NowMs() / 1000;
    auto q = db_.Prepare(std::string(kVisibleMails) + "ORDER BY m.id");
    q.Bind(1, account).Bind(2, nowS);
    Json mails = Json::array();
    const std::string charId = std::to_string(kAccountBase + account);
    while (q.Step()) {
        Json m;
        m["id"] = q.Int(0);
        m["title"] = q.Text(1);
        m["content"] = q.Text(2);
        m["charId"] = charId;
        m["minVersion"] = q.Text(3);
        // The game's meaning: 1 the attachments wait, 2 they were taken, so a fetched
        // list does not offer them again.
        m["status"] = q.Int(8) != 0 ? 2 : 1;
        m["attachments"] = q.Text(4);
        m["fromTime"] = q.Int(5);
        m["endTime"] = q.Int(6);
        m["readState"] = q.Int(7) != 0 ? 1 : 0;
        mails.push_back(std::move(m));
    }
    if (q.Failed()) return Fail(500, "cannot read mails");
    Json j;
    j["code"] = 200;
    j["mails"] = std::move(mails);
    return j;
}

GameService::Json GameService::OnMailAction(std::string_view action, const ServerForm& f, int64_t account) {
    int64_t mailId = -1;
    if (!f.Int("mailId", mailId) || mailId < 0) return Fail(400, "bad mail id");
    auto q = db_.Prepare(std::string(kVisibleMails) + "AND m.id = ?3");
    q.Bind(1, account).Bind(2, NowMs() / 1000).Bind(3, mailId);
    if (!q.Step()) return Fail(400, "no such mail");
    const bool hasAttachments = !q.Text(4).empty();
    const bool rewarded = q.Int(8) != 0;

    int64_t read = 0, reward = 0, del = 0;
    if (action == "getMailRewards") {
        if (!hasAttachments) return Fail(400, "this mail has no attachments");
        if (rewarded) return Fail(400, "attachments already taken");
        read = reward = 1;
    } else if (action == "delUserMail") {
        del = 1;
    } else {
        read = 1;
    }
    if (!db_.Prepare("INSERT INTO mail_states(account, mail, readState, rewarded, deleted) VALUES(?, ?, ?, ?, ?) "
                     "ON CONFLICT(account, mail) DO UPDATE SET readState = MAX(readState, excluded.readState), "
                     "rewarded = MAX(rewarded, excluded.rewarded), deleted = MAX(deleted, excluded.deleted)")
             .Bind(1, account)
             .Bind(2, mailId)
             .Bind(3, read)
             .Bind(4, reward)
             .Bind(5, del)
             .Run())
        return Fail(500, "cannot update mail");
    Json j;
    j["code"] = 200;
    return j;
}

GameService::Json GameService::OnUseCode(const ServerForm& f, int64_t account) {
    const std::string code = f.Text("code");
    auto q = db_.Prepare("SELECT usesLeft FROM gift_codes WHERE code = ? AND (endTime = 0 OR endTime > ?)");
    q.Bind(1, code).Bind(2, NowMs() / 1000);
    // 500 is what the game reads as an invalid code.
    if (code.empty() || !q.Step() || q.Int(0) == 0) return Fail(500, "invalid code");
    {
        auto used = db_.Prepare("SELECT 1 FROM gift_code_uses WHERE account = ? AND code = ?");
        used.Bind(1, account).Bind(2, code);
        if (used.Step()) return Fail(501, "this code has already been used");
    }
    if (!db_.Exec("BEGIN")) return Fail(500, "busy");
    const bool ok =
        db_.Prepare("INSERT INTO gift_code_uses(account, code) VALUES(?, ?)").Bind(1, account).Bind(2, code).Run() &&
        db_.Prepare("UPDATE gift_codes SET usesLeft = usesLeft - 1 WHERE code = ? AND usesLeft > 0")
            .Bind(1, code)
            .Run();
    if (!ok) {
        db_.Exec("ROLLBACK");
        return Fail(500, "cannot use code");
    }
    // A failed COMMIT leaves the transaction open: undo it, or the use is neither
    // stored nor released and the next action's BEGIN fails.
    if (!db_.Exec("COMMIT")) {
        db_.Exec("ROLLBACK");
        return Fail(500, "cannot use code");
    }
    Json j;
    j["code"] = 200;
    // What the code is worth: every code of this server gives 100 diamonds.
    j["diamond"] = 100;
    return j;
}

GameService::Json GameService::OnCheck18(const ServerForm& f, int64_t account) {
    const std::string id = f.Text("id");
    const std::string name = f.Text("name");
    int64_t y = 0, m = 0, d = 0;
    if (name.empty() || !ValidIdentity(id, y, m, d)) return Fail(400, "invalid name or identity number");
    const int64_t days = NowMs() / 86400000;
    const engine::DateTime today(engine::DateTime::UnixEpochTicks + days * engine::TimeSpan::TicksPerDay,
                                 engine::DateTimeKind::Utc);
    const int64_t ny = today.Year(), nm = today.Month(), nd = today.Day();
    int64_t age = ny - y - ((nm < m || (nm == m && nd < d)) ? 1 : 0);
    const int64_t adult = age >= 18 ? 1 : 0;
    // Only the outcome is kept, never the name or the number.
    db_.Prepare("UPDATE accounts SET adult = ? WHERE id = ?").Bind(1, adult).Bind(2, account).Run();
    Json j;
    j["code"] = 200;
    j["result"] = adult;
    return j;
}
