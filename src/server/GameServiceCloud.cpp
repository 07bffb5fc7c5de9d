// Cloud saves and the debug upload.
#include "server/GameService.h"
#include "server/ServerForm.h"

#include <nlohmann/json.hpp>

int64_t GameService::CloudOwner(const std::string& openId) {
    // A channel login's id is the identity followed by the channel number. The login
    // comes first: a binding that an older store let anyone make never outranks it.
    {
        auto q = db_.Prepare(
            "SELECT id FROM accounts WHERE platformType > 0 AND "
            "(platformUid = ?1 OR platformUid = ?1 || platformType) ORDER BY id LIMIT 1");
        q.Bind(1, openId);
        if (q.Step()) return q.Int(0);
    }
    auto q = db_.Prepare("SELECT account FROM cloud_owners WHERE openId = ?");
    q.Bind(1, openId);
    return q.Step() ? q.Int(0) : 0;
}

bool GameService::SaveFits(const ServerForm& f, size_t& bytes) const {
    bytes = 0;
    for (const char* name : {"bin1", "bin2", "bin3"})
        if (const std::string* v = f.Get(name)) bytes += v->size();
    return bytes <= config_.maxSaveBytes;
}

namespace {
// The bytes of a row's three texts, as the store keeps them.
constexpr const char* kRowBytes =
    "LENGTH(CAST(bin1 AS BLOB)) + LENGTH(CAST(bin2 AS BLOB)) + LENGTH(CAST(bin3 AS BLOB))";
}  // namespace

int64_t GameService::StoredBy(int64_t account) {
    int64_t total = 0;
    for (const char* table : {"cloud_saves", "uploads"}) {
        auto q =
            db_.Prepare(std::string("SELECT COALESCE(SUM(") + kRowBytes + "), 0) FROM " + table + " WHERE account = ?");
        q.Bind(1, account);
        if (q.Step()) total += q.Int(0);
    }
    return total;
}

bool GameService::StoreHasRoom(size_t adding) {
    int64_t pages = 0, free = 0, pageSize = 0;
    if (auto q = db_.Prepare("PRAGMA page_count"); q.Step()) pages = q.Int(0);
    if (auto q = db_.Prepare("PRAGMA freelist_count"); q.Step()) free = q.Int(0);
    if (auto q = db_.Prepare("PRAGMA page_size"); q.Step()) pageSize = q.Int(0);
    const int64_t used = (pages - free) * pageSize;
    return used >= 0 && static_cast<int64_t>(adding) <= config_.maxStoreBytes - used;
}

GameService::Json GameService::OnSaveChunk(const ServerForm& f, int64_t account) {
    const std::string* bin1 = f.Get("bin1");
    const std::string* bin2 = f.Get("bin2");
    const std::string* bin3 = f.Get("bin3");
    const std::string openId = f.Text("openId");
    if (!bin1 || !bin2 || !bin3) return Fail(400, "missing save data");
    if (openId.empty()) return Fail(400, "missing openId");
    size_t bytes = 0;
    if (!SaveFits(f, bytes)) return Fail(413, "the cloud save is larger than the server keeps");
    // An identity belongs to the account that first stored under it: knowing it, or
    // logging in under it later, gives no other account its save.
    int64_t replaced = 0;
    {
        auto q = db_.Prepare(std::string("SELECT account, ") + kRowBytes + " FROM cloud_saves WHERE openId = ?");
        q.Bind(1, openId);
        if (q.Step()) {
            const int64_t storedBy = q.Int(0);
            if (storedBy == 0 ? CloudOwner(openId) != account : storedBy != account)
                return Fail(403, "this cloud save belongs to another account");
            replaced = q.Int(1);
        } else {
            // An older store's binding of an identity that holds no save yet.
            auto b = db_.Prepare("SELECT account FROM cloud_owners WHERE openId = ?");
            b.Bind(1, openId);
            if (b.Step() && b.Int(0) != account) return Fail(403, "this cloud save belongs to another account");
        }
    }
    if (StoredBy(account) - replaced + static_cast<int64_t>(bytes) >
        static_cast<int64_t>(config_.maxUploadBytesPerAccount))
        return Fail(413, "this account's stored data has reached what the server keeps");
    if (bytes > static_cast<size_t>(replaced) && !StoreHasRoom(bytes - static_cast<size_t>(replaced)))
        return Fail(507, "the server's storage is full; nothing more can be stored");
    // The last upload under an identity replaces the one before; its account stays.
    if (!db_.Prepare("INSERT INTO cloud_saves(openId, bin1, bin2, bin3, updated, account) VALUES(?, ?, ?, ?, ?, ?) "
                     "ON CONFLICT(openId) DO UPDATE SET bin1 = excluded.bin1, bin2 = excluded.bin2, "
                     "bin3 = excluded.bin3, updated = excluded.updated, account = excluded.account")
             .Bind(1, openId)
             .Bind(2, *bin1)
             .Bind(3, *bin2)
             .Bind(4, *bin3)
             .Bind(5, NowMs())
             .Bind(6, account)
             .Run())
        return Fail(500, "cannot store the save");
    Json j;
    j["code"] = 200;
    return j;
}

GameService::Json GameService::OnGetChunk(const ServerForm& f, int64_t account) {
    const std::string openId = f.Text("openId");
    if (openId.empty()) return Fail(500, "no cloud save");
    auto q = db_.Prepare("SELECT bin1, bin2, bin3, account FROM cloud_saves WHERE openId = ?");
    q.Bind(1, openId);
    if (!q.Step()) return Fail(500, "no cloud save");
    // A save is its storer's alone; one of an older store (no account) goes to the
    // identity's owner only.
    const int64_t storedBy = q.Int(3);
    if (storedBy == 0 ? CloudOwner(openId) != account : storedBy != account)
        return Fail(403, "this cloud save belongs to another account");
    Json j;
    j["code"] = 200;
    j["bin1"] = q.Text(0);
    j["bin2"] = q.Text(1);
    j["bin3"] = q.Text(2);
    return j;
}

GameService::Json GameService::OnCommitData(const ServerForm& f, int64_t account) {
    const std::string* bin1 = f.Get("bin1");
    const std::string* bin2 = f.Get("bin2");
    const std::string* bin3 = f.Get("bin3");
    if (!bin1 || !bin2 || !bin3) return Fail(400, "missing save data");
    size_t bytes = 0;
    if (!SaveFits(f, bytes)) return Fail(413, "the upload is larger than the server takes");
    if (StoredBy(account) + static_cast<int64_t>(bytes) > static_cast<int64_t>(config_.maxUploadBytesPerAccount))
        return Fail(413, "this account's uploads have reached what the server keeps");
    if (!StoreHasRoom(bytes)) return Fail(507, "the server's storage is full; nothing more can be stored");
    const int64_t time = NowMs() / 1000;
    if (!db_.Prepare("INSERT INTO uploads(bin1, bin2, bin3, time, account) VALUES(?, ?, ?, ?, ?)")
             .Bind(1, *bin1)
             .Bind(2, *bin2)
             .Bind(3, *bin3)
             .Bind(4, time)
             .Bind(5, account)
             .Run())
        return Fail(500, "cannot store the upload");
    Json j;
    j["code"] = 200;
    j["time"] = time;
    return j;
}
