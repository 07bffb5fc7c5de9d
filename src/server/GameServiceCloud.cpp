// Cloud saves and the debug upload.
#include "server/GameService.h"
#include "server/ServerForm.h"

#include <nlohmann/json.hpp>

int64_t GameService::CloudOwner(const std::string& openId) {
    {
        auto q = db_.Prepare("SELECT account FROM cloud_owners WHERE openId = ?");
        q.Bind(1, openId);
        if (q.Step()) return q.Int(0);
    }
    // A channel login's id is the identity followed by the channel number.
    auto q = db_.Prepare(
        "SELECT id FROM accounts WHERE platformType > 0 AND "
        "(platformUid = ?1 OR platformUid = ?1 || platformType) ORDER BY id LIMIT 1");
    q.Bind(1, openId);
    return q.Step() ? q.Int(0) : 0;
}

GameService::Json GameService::OnSaveChunk(const ServerForm& f, int64_t account) {
    const std::string* bin1 = f.Get("bin1");
    const std::string* bin2 = f.Get("bin2");
    const std::string* bin3 = f.Get("bin3");
    const std::string openId = f.Text("openId");
    if (!bin1 || !bin2 || !bin3) return Fail(400, "missing save data");
    if (openId.empty()) return Fail(400, "missing openId");
    // Knowing an identity is not enough: only its owner's sessions store under it.
    // An identity nobody owns yet goes to the account that stores first.
    const int64_t owner = CloudOwner(openId);
    if (owner != 0 && owner != account) return Fail(403, "this cloud save belongs to another account");
    if (!db_.Exec("BEGIN")) return Fail(500, "busy");
    // The last upload under an identity replaces the one before.
    const bool ok = db_.Prepare("INSERT OR IGNORE INTO cloud_owners(openId, account) VALUES(?, ?)")
                        .Bind(1, openId)
                        .Bind(2, account)
                        .Run() &&
        db_.Prepare(
               "INSERT INTO cloud_saves(openId, bin1, bin2, bin3, updated) VALUES(?, ?, ?, ?, ?) "
               "ON CONFLICT(openId) DO UPDATE SET bin1 = excluded.bin1, bin2 = excluded.bin2, "
               "bin3 = excluded.bin3, updated = excluded.updated")
            .Bind(1, openId)
            .Bind(2, *bin1)
            .Bind(3, *bin2)
            .Bind(4, *bin3)
            .Bind(5, NowMs())
            .Run();
    if (!ok || !db_.Exec("COMMIT")) {
        db_.Exec("ROLLBACK");
        return Fail(500, "cannot store the save");
    }
    Json j;
    j["code"] = 200;
    return j;
}

GameService::Json GameService::OnGetChunk(const ServerForm& f, int64_t account) {
    const std::string openId = f.Text("openId");
    if (openId.empty()) return Fail(500, "no cloud save");
    const int64_t owner = CloudOwner(openId);
    if (owner != 0 && owner != account) return Fail(403, "this cloud save belongs to another account");
    auto q = db_.Prepare("SELECT bin1, bin2, bin3 FROM cloud_saves WHERE openId = ?");
    q.Bind(1, openId);
    if (!q.Step()) return Fail(500, "no cloud save");
    // A save stored before saves had owners goes to the first account that asks for it.
    if (owner == 0)
        db_.Prepare("INSERT OR IGNORE INTO cloud_owners(openId, account) VALUES(?, ?)")
            .Bind(1, openId)
            .Bind(2, account)
            .Run();
    Json j;
    j["code"] = 200;
    j["bin1"] = q.Text(0);
    j["bin2"] = q.Text(1);
    j["bin3"] = q.Text(2);
    return j;
}

GameService::Json GameService::OnCommitData(const ServerForm& f) {
    const std::string* bin1 = f.Get("bin1");
    const std::string* bin2 = f.Get("bin2");
    const std::string* bin3 = f.Get("bin3");
    if (!bin1 || !bin2 || !bin3) return Fail(400, "missing save data");
    const int64_t time = NowMs() / 1000;
    if (!db_.Prepare("INSERT INTO uploads(bin1, bin2, bin3, time) VALUES(?, ?, ?, ?)")
             .Bind(1, *bin1)
             .Bind(2, *bin2)
             .Bind(3, *bin3)
             .Bind(4, time)
             .Run())
        return Fail(500, "cannot store the upload");
    Json j;
    j["code"] = 200;
    j["time"] = time;
    return j;
}
