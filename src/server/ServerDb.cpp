/*
 * Opens the server's SQLite store and leaves it ready for prepared statements, with its tables in
 * place and its first rows written. Open is the way in: for a file path that does not exist it
 * first lets Create build and sync a finished file, then opens that file as it would an existing
 * one. Both run CreateSchema before Seed inside one transaction, because the seed rows need the
 * tables. The helpers share db_; Create borrows it for the side file and hands it back null before
 * Open sets it for good.
 */
#include "server/ServerDb.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

// The order carries meaning: Seed derives a country's advert payout from its index. The count 23
// also stands in the header and in Seed's loop, so the three change together.
const char* const ServerDb::kCountries[23] = {"US", "CA", "AU", "NZ", "UK", "DE", "FR", "NL", "AT", "IE", "CH", "DK",
                                              "BE", "SE", "TH", "MY", "ID", "VN", "AE", "SG", "TW", "HK", "MA"};

namespace {
// Run at every opening, so each statement must leave an existing table alone. For that reason a
// column added to a table here does not reach a store that already has the table: it also needs a
// row in kAddedColumns.
constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS versions(channel INTEGER PRIMARY KEY, version TEXT NOT NULL, force INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS accounts(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  platformType INTEGER NOT NULL, platformUid TEXT NOT NULL,
  channel INTEGER NOT NULL, os INTEGER NOT NULL, created INTEGER NOT NULL,
  diamond INTEGER NOT NULL DEFAULT 0, coin INTEGER NOT NULL DEFAULT 0, debt INTEGER NOT NULL DEFAULT 0,
  adult INTEGER NOT NULL DEFAULT -1, credential TEXT,
  UNIQUE(platformType, platformUid));
CREATE TABLE IF NOT EXISTS sessions(id TEXT PRIMARY KEY, account INTEGER NOT NULL, expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS mails(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  account INTEGER NOT NULL DEFAULT 0, channel INTEGER NOT NULL DEFAULT -1,
  title TEXT NOT NULL, content TEXT NOT NULL, minVersion TEXT NOT NULL DEFAULT '',
  attachments TEXT NOT NULL DEFAULT '', fromTime INTEGER NOT NULL, endTime INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS mail_states(
  account INTEGER NOT NULL, mail INTEGER NOT NULL,
  readState INTEGER NOT NULL DEFAULT 0, rewarded INTEGER NOT NULL DEFAULT 0, deleted INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(account, mail));
CREATE TABLE IF NOT EXISTS gift_codes(code TEXT PRIMARY KEY, endTime INTEGER NOT NULL, usesLeft INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS gift_code_uses(account INTEGER NOT NULL, code TEXT NOT NULL, PRIMARY KEY(account, code));
CREATE TABLE IF NOT EXISTS campaigns(
  category INTEGER PRIMARY KEY, subType INTEGER NOT NULL, fromMs INTEGER NOT NULL, toMs INTEGER NOT NULL,
  tickets INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tickets(account INTEGER NOT NULL, type TEXT NOT NULL, count INTEGER NOT NULL,
  PRIMARY KEY(account, type));
CREATE TABLE IF NOT EXISTS ticket_claims(account INTEGER NOT NULL, type TEXT NOT NULL, taskId INTEGER NOT NULL,
  day INTEGER NOT NULL, PRIMARY KEY(account, type, taskId, day));
CREATE TABLE IF NOT EXISTS ad_settings(country TEXT NOT NULL, os TEXT NOT NULL, ecpm REAL NOT NULL,
  maxInterstitial INTEGER NOT NULL, PRIMARY KEY(country, os));
CREATE TABLE IF NOT EXISTS cloud_saves(openId TEXT PRIMARY KEY, bin1 TEXT NOT NULL, bin2 TEXT NOT NULL,
  bin3 TEXT NOT NULL, updated INTEGER NOT NULL, account INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS cloud_owners(openId TEXT PRIMARY KEY, account INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS exchanges(id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL,
  diamonds INTEGER NOT NULL, coin INTEGER NOT NULL, debt INTEGER NOT NULL, time INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS uploads(id INTEGER PRIMARY KEY AUTOINCREMENT, bin1 TEXT NOT NULL, bin2 TEXT NOT NULL,
  bin3 TEXT NOT NULL, time INTEGER NOT NULL, account INTEGER NOT NULL DEFAULT 0);
)sql";

// Columns added since the first stores: a store made before them gains them on opening.
struct AddedColumn {
    // Pasted into the SQL text by CreateSchema, so it must stay a plain constant name.
    const char* table;
    const char* column;
    // The whole ALTER statement. SQLite accepts an added NOT NULL column only with a default that
    // is not null, which the existing rows then take.
    const char* definition;
};
const AddedColumn kAddedColumns[] = {
    {"accounts", "credential", "ALTER TABLE accounts ADD COLUMN credential TEXT"},
    {"cloud_saves", "account", "ALTER TABLE cloud_saves ADD COLUMN account INTEGER NOT NULL DEFAULT 0"},
    {"uploads", "account", "ALTER TABLE uploads ADD COLUMN account INTEGER NOT NULL DEFAULT 0"},
};

// One day is 86,400,000 ms; the first factor is 64-bit, so longer spans built from it are computed
// in 64 bits too.
constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// fsync of a file, or of a folder (which makes a rename in it durable).
bool Sync(const std::string& path, bool folder) {
    // A read-only descriptor is enough for fsync. O_DIRECTORY makes the open fail when the path is
    // not a folder.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// "/data/a.db" gives "/data", "/a.db" gives "/", and "a.db" gives ".".
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

ServerDb::~ServerDb() {
    // With a statement still unfinalized this call puts off the release until that statement goes,
    // where sqlite3_close would refuse.
    if (db_) sqlite3_close_v2(db_);
}

bool ServerDb::Open(const std::string& path, int64_t nowMs, const std::string& seedVersion, bool seedForce,
                    std::string& error, bool syncEachCommit) {
    // A second call on an open store succeeds without looking at its arguments, not even at a
    // different path.
    if (db_) return true;
    // An in-memory store has no file to prepare. After Create the schema and seed steps below run
    // again on the new file and find their work done.
    if (path != ":memory:" && !Exists(path) && !Create(path, nowMs, seedVersion, seedForce, error)) return false;
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    // SQLite usually hands back a handle even when the open fails. It holds the message, which is
    // copied before the close, and it must be closed; it is null only when SQLite had no memory
    // for it.
    if (rc != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "cannot open database";
        if (db) sqlite3_close_v2(db);
        return false;
    }
    db_ = db;
    // A lock held by another connection is waited for up to two seconds before the statement fails
    // as busy.
    sqlite3_busy_timeout(db_, 2000);
    Exec("PRAGMA foreign_keys = ON");
    if (path != ":memory:") Exec("PRAGMA journal_mode = WAL");
    if (!syncEachCommit) Exec("PRAGMA synchronous = NORMAL");
    // The tables and the first rows in one transaction: one sync to the disk
    // instead of one per table.
    if (!Exec("BEGIN") || !CreateSchema(error) || !Seed(nowMs, seedVersion, seedForce) || !Exec("COMMIT")) {
        // CreateSchema names its own failure; the other steps leave the text empty. SQLite's
        // message is read before the ROLLBACK, which would replace it. Text the caller left in
        // error would be kept, so it should come in empty.
        if (error.empty()) error = sqlite3_errmsg(db_);
        Exec("ROLLBACK");
        sqlite3_close_v2(db_);
        // Null again, so IsOpen answers false and a later Open starts afresh.
        db_ = nullptr;
        return false;
    }
    return true;
}

bool ServerDb::Create(const std::string& path, int64_t nowMs, const std::string& seedVersion, bool seedForce,
                      std::string& error) {
    // Made beside its place and renamed into it once whole: no one sees the file
    // before, so its making needs no sync of its own (in place, the switch to the
    // write-ahead log and the first transaction synced about seven times); one
    // sync of the file and one of its folder then make it durable. A making cut
    // short leaves only the side file, made again next time.
    const std::string side = path + ".new";
    // A log or journal left by an earlier making must go too: SQLite would take it as belonging to
    // the new file of the same name. A file that is not there is no error here.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::remove((side + suffix).c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(side.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "cannot create database";
        if (db) sqlite3_close_v2(db);
        return false;
    }
    // Exec, CreateSchema and Seed work on the member, so the side file's connection stands in it
    // until the close below.
    db_ = db;
    char* mode = nullptr;
    bool ok = Exec("PRAGMA synchronous = OFF");
    // The log mode is kept in the file: the database opens in it from the start.
    ok = ok &&
        sqlite3_exec(
            db_, "PRAGMA journal_mode = WAL",
            [](void* out, int, char** values, char**) {
                // The row's text lives only as long as the callback, so it is copied; sqlite3_free
                // below releases the copy and accepts null.
                if (values && values[0]) *static_cast<char**>(out) = sqlite3_mprintf("%s", values[0]);
                return 0;
            },
            &mode, nullptr) == SQLITE_OK;
    ok = ok && mode && std::string(mode) == "wal";
    sqlite3_free(mode);
    ok = ok && Exec("BEGIN") && CreateSchema(error) && Seed(nowMs, seedVersion, seedForce) && Exec("COMMIT");
    // Read while the connection is open, since the message belongs to it.
    if (!ok && error.empty()) error = sqlite3_errmsg(db_);
    // The last connection's close folds the log into the file and removes it.
    ok = sqlite3_close(db_) == SQLITE_OK && ok;
    db_ = nullptr;
    // The chain below stops at the first step that fails and names it. The file is synced before
    // the rename, so the final name does not come to stand for contents that are not yet on the
    // disk.
    const char* step = nullptr;
    if (!ok) step = "cannot create database";
    else if (!Sync(side, false)) step = "cannot sync the new database";
    else if (std::rename(side.c_str(), path.c_str()) != 0) step = "cannot put the new database in place";
    else if (!Sync(FolderOf(path), true)) step = "cannot sync the database's folder";
    if (!step) return true;
    // A message from SQLite says more than the step's name, so it is kept.
    if (error.empty()) error = step;
    // When only the folder's sync failed, the rename has already happened: nothing is left under
    // the side name, and the next Open finds the whole file in its place.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::remove((side + suffix).c_str());
    return false;
}

bool ServerDb::Exec(const char* sql) { return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
// The row id of this connection's latest insert, so read it before another insert runs.
int64_t ServerDb::LastInsertId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }
// Counts the rows of the latest finished INSERT, UPDATE or DELETE; a SELECT in between does not
// reset it.
int ServerDb::Changes() const { return db_ ? sqlite3_changes(db_) : 0; }

bool ServerDb::CreateSchema(std::string& error) {
    char* msg = nullptr;
    if (sqlite3_exec(db_, kSchema, nullptr, nullptr, &msg) != SQLITE_OK) {
        error = msg ? msg : "cannot create tables";
        sqlite3_free(msg);
        return false;
    }
    // SQLite has no "add column if not exists", so the table is asked first. In a new store the
    // columns come from the schema and nothing is added.
    for (const auto& added : kAddedColumns) {
        bool present = false;
        {
            // The inner block finalizes the query before the ALTER runs, so no read is left open.
            auto q = Prepare(std::string("SELECT 1 FROM pragma_table_info('") + added.table + "') WHERE name = ?");
            q.Bind(1, std::string_view(added.column));
            // A failed query also reads as absent; if the column is there after all, the ALTER
            // fails on the duplicate and the error is reported.
            present = q.Step();
        }
        if (!present && !Exec(added.definition)) {
            error = std::string("cannot add the column ") + added.table + "." + added.column;
            return false;
        }
    }
    return true;
}

// Must run inside the caller's transaction: the rows and the "seeded" mark then stand or fall
// together. Once marked, a store ignores another seedVersion or seedForce.
bool ServerDb::Seed(int64_t nowMs, const std::string& seedVersion, bool seedForce) {
    {
        auto q = Prepare("SELECT value FROM meta WHERE key = 'seeded'");
        if (q.Step()) return true;
        // Step answers false both for no row and for a failure; only the first may go on to seed.
        if (q.Failed()) return false;
    }
    bool ok = true;
    // Mails keep their times in seconds, while campaigns below keep theirs in milliseconds.
    const int64_t nowS = nowMs / 1000;
    ok = ok &&
        Prepare("INSERT INTO versions(channel, version, force) VALUES(-1, ?, ?)")
            .Bind(1, seedVersion)
            .Bind(2, int64_t{seedForce ? 1 : 0})
            .Run();
    ok = ok &&
        Prepare(
            "INSERT INTO mails(account, channel, title, content, minVersion, attachments, fromTime, endTime) "
            "VALUES(0, -1, ?, ?, '', ?, ?, ?)")
            .Bind(1, std::string_view(R"({"en":"Welcome aboard","zh":"欢迎登机","tw":"歡迎登機"})"))
            .Bind(
                2,
                std::string_view(
                    R"({"en":"Your airline is ready for take-off. Here is a little help to get started.","zh":"您的航空公司已准备起飞，这是一点开业礼物。","tw":"您的航空公司已準備起飛，這是一點開業禮物。"})"))
            .Bind(3, std::string_view("coin:5000,diamond:20"))
            .Bind(4, nowS - 24 * 60 * 60)
            .Bind(5, int64_t{4102444800})  // 2100-01-01
            .Run();
    ok = ok && Exec("INSERT INTO gift_codes(code, endTime, usesLeft) VALUES('WELCOME100', 0, -1)");
    // Two campaigns, each running from a day before the seeding to 30 days after it, 31 days in
    // all.
    for (int64_t category = 1; ok && category <= 2; ++category)
        ok = Prepare("INSERT INTO campaigns(category, subType, fromMs, toMs, tickets) VALUES(?, 1, ?, ?, 3)")
                 .Bind(1, category)
                 .Bind(2, nowMs - kDayMs)
                 .Bind(3, nowMs + 30 * kDayMs)
                 .Run();
    // Index 0 gets 12.0 and each next country 0.5 less, down to 5.5 at index 13; from index 14 on
    // it is a flat 3.0. With two systems per country that makes 46 rows.
    for (size_t i = 0; ok && i < 23; ++i) {
        // Richer markets pay more per advert; every market allows ten interstitials a day.
        const double ecpm = i < 14 ? 12.0 - 0.5 * static_cast<double>(i) : 3.0;
        for (const char* os : {"android", "ios"})
            ok = ok &&
                Prepare("INSERT INTO ad_settings(country, os, ecpm, maxInterstitial) VALUES(?, ?, ?, 10)")
                    .Bind(1, std::string_view(kCountries[i]))
                    .Bind(2, std::string_view(os))
                    .Bind(3, ecpm)
                    .Run();
    }
    // Written last, after every other row has gone in.
    return ok && Exec("INSERT INTO meta(key, value) VALUES('seeded', '1')");
}
