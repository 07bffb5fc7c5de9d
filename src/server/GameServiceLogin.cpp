// Login, version and server time.
#include "protocol/SecureToken.h"
#include "server/GameService.h"
#include "server/ServerForm.h"

#include <nlohmann/json.hpp>

// The ORDER BY term is 0 for the channel's own row and 1 for the default, so the own row sorts
// first. With rows for 3 and -1, a request for channel 3 gets row 3 and one for channel 5 gets row
// -1.
GameService::Json GameService::OnGetVersion(const ServerForm& f) {
    int64_t channel = -1;
    f.Int("channel", channel);
    // A channel's own entry wins over the default (-1).
    auto q = db_.Prepare(
        "SELECT version, force FROM versions WHERE channel = ? OR channel = -1 "
        "ORDER BY channel = -1 LIMIT 1");
    q.Bind(1, channel);
    if (!q.Step()) return Fail(500, "no version");
    Json j;
    j["code"] = 200;
    j["version"] = q.Text(0);
    j["force"] = q.Int(1) != 0;
    return j;
}

// Finds the account by its platformType and platformUid pair, creates it or checks its credential,
// then opens a session. Each refusal returns before the session insert, so a session row exists
// only for a login that passed.
GameService::Json GameService::OnTryLogin(const ServerForm& f) {
    int64_t channel = 0, platformType = 0, os = 0;
    const std::string* uid = f.Get("platformUid");
    if (!f.Int("channel", channel) || !f.Int("platformType", platformType) || !f.Int("os", os) || !uid)
        return Fail(400, "missing login fields");
    // The account's secret: a device id or a channel id names an account, only this claims it.
    const std::string credential = f.Text("credential");
    // An empty credential passes here and means that none was given; the length limits apply only
    // to one that was sent.
    if (!credential.empty() && (credential.size() < kMinCredentialBytes || credential.size() > 128))
        return Fail(400, "bad credential");
    const std::string hash = credential.empty() ? std::string() : protocol::SecureToken::Sha256Hex(credential);
    // From here on an empty hash stands for "no credential sent", so a failed hash has to stop the
    // login or it would be taken for that case.
    if (!credential.empty() && hash.empty()) return Fail(500, "cannot check the credential");
    const int64_t now = NowMs();

    // 0 means that no row was found, which relies on no stored account having the id 0.
    int64_t account = 0;
    std::string kept;
    bool hasKept = false;
    {
        auto q = db_.Prepare("SELECT id, credential FROM accounts WHERE platformType = ? AND platformUid = ?");
        q.Bind(1, platformType).Bind(2, *uid);
        if (q.Step()) {
            account = q.Int(0);
            // NULL marks an account that nobody has claimed with a credential yet, which is a
            // different case from a stored one that does not match.
            hasKept = !q.IsNull(1);
            kept = q.Text(1);
        }
    }
    if (account == 0) {
        // A new account is made only while the store has room for its first save.
        if (!StoreHasRoom(config_.maxSaveBytes))
            return Fail(507, "the server's storage is full; no new account can be made");
        auto insert = db_.Prepare(
            "INSERT INTO accounts(platformType, platformUid, channel, os, created, credential) VALUES(?, ?, ?, ?, ?, "
            "?)");
        insert.Bind(1, platformType).Bind(2, *uid).Bind(3, channel).Bind(4, os).Bind(5, now);
        // Left unbound, the sixth parameter is stored as NULL, so a later login that brings a
        // credential can still claim the account.
        if (!hash.empty()) insert.Bind(6, std::string_view(hash));
        if (!insert.Run()) return Fail(500, "cannot create account");
        account = db_.LastInsertId();
    } else {
        // An unclaimed account matches any login. A claimed one needs a credential whose hash
        // equals the stored one, so a login without a credential fails here.
        const bool matches = !hasKept || (!hash.empty() && protocol::SecureToken::SameText(hash, kept));
        // The proof replaces a credential only when the login brings a new one; without it the
        // login is refused even if the proof is right.
        if (!matches && !hash.empty() && OwnerProven(f)) {
            // The folder's own game lost its credential file: the account takes the new one.
            if (!db_.Prepare("UPDATE accounts SET credential = ? WHERE id = ?")
                     .Bind(1, std::string_view(hash))
                     .Bind(2, account)
                     .Run())
                return Fail(500, "cannot update the account");
            Write(engine::LogLevel::Warning,
                  "game server: an account's credential was replaced at its own game's login, which proved its "
                  "data folder");
        } else if (!matches) {
            Write(engine::LogLevel::Warning, "game server: refused tryLogin: the account's credential does not match");
            return Fail(403, "this account belongs to another device");
        }
        // An account without a credential yet (made by an older game) is claimed by the
        // first login that brings one.
        auto update = db_.Prepare(hasKept || hash.empty()
                                      ? "UPDATE accounts SET channel = ?, os = ? WHERE id = ?"
                                      : "UPDATE accounts SET channel = ?, os = ?, credential = ?4 WHERE id = ?3");
        // Both statements number the account as parameter 3: the two plain marks take 1 and 2, and
        // the longer text names ?3 and ?4 outright because credential comes before id in it.
        update.Bind(1, channel).Bind(2, os).Bind(3, account);
        // This condition has to stay the exact opposite of the one that picks the shorter
        // statement, which has no parameter 4.
        if (!hasKept && !hash.empty()) update.Bind(4, std::string_view(hash));
        if (!update.Run()) return Fail(500, "cannot update the account");
    }

    // Expired sessions are cleared at each login that gets this far. The result is ignored, so a
    // failed cleanup does not stop the login.
    db_.Prepare("DELETE FROM sessions WHERE expires <= ?").Bind(1, now).Run();
    const std::string session = protocol::SecureToken::NewHex(16);
    if (session.empty() ||
        !db_.Prepare("INSERT INTO sessions(id, account, expires) VALUES(?, ?, ?)")
             .Bind(1, session)
             .Bind(2, account)
             .Bind(3, now + config_.sessionLifetimeMs)
             .Run())
        return Fail(500, "cannot open a session");

    // The client sees the id shifted by kAccountBase, while the session row holds the plain row
    // id.
    const std::string number = std::to_string(kAccountBase + account);
    Json j;
    j["code"] = 200;
    j["sessionId"] = session;
    j["accountId"] = number;
    j["accountIdLong"] = number;
    return j;
}

// An empty configured proof turns this path off; without that check an empty field in the form
// could count as a match.
bool GameService::OwnerProven(const ServerForm& f) const {
    if (config_.ownerProof.empty()) return false;
    return protocol::SecureToken::SameText(f.Text("ownerProof"), config_.ownerProof);
}

GameService::Json GameService::OnGetUnixTime(const ServerForm&, int64_t) {
    const int64_t ms = NowMs();
    // Whole seconds, rounded down also before 1970.
    int64_t s = ms / 1000;
    // Division truncates toward zero: -1500 ms gives -1 with remainder -500, so one more is taken
    // off to reach -2. -2000 ms has no remainder and stays -2.
    if (ms % 1000 < 0) --s;
    Json j;
    j["code"] = 200;
    j["time"] = s;
    return j;
}

// Turns a guest account into one with a platform identity by rewriting its row. The id stays the
// same, so whatever is stored under it remains with the player.
GameService::Json GameService::OnBindGuest(const ServerForm& f, int64_t account) {
    int64_t channel = 0;
    const std::string uid = f.Text("platformUid");
    // The channel becomes the account's platformType below, so 0, the guest type, must not get
    // through; a bound account therefore cannot be bound again.
    if (!f.Int("channel", channel) || channel <= 0 || channel > 6) return Fail(400, "bad channel");
    if (uid.empty() || uid.size() > 128) return Fail(400, "bad platformUid");
    {
        auto q = db_.Prepare("SELECT platformType FROM accounts WHERE id = ?");
        q.Bind(1, account);
        if (!q.Step()) return Fail(500, "no account");
        if (q.Int(0) != 0) return Fail(400, "only a guest account can be bound");
    }
    {
        // An identity that already has its own game keeps it.
        auto q = db_.Prepare("SELECT id FROM accounts WHERE platformType = ? AND platformUid = ?");
        q.Bind(1, channel).Bind(2, uid);
        if (q.Step()) return Fail(400, "this account already has a game");
    }
    // From now on OnTryLogin finds this account by the new pair and no longer by the guest one.
    // The credential is not touched, so a stored one must still match at the next login.
    if (!db_.Prepare("UPDATE accounts SET platformType = ?, platformUid = ?, channel = ? WHERE id = ?")
             .Bind(1, channel)
             .Bind(2, uid)
             .Bind(3, channel)
             .Bind(4, account)
             .Run())
        return Fail(500, "cannot bind");
    Json j;
    j["code"] = 200;
    return j;
}
