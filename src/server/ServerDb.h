#pragma once
// The server's SQLite store: accounts, sessions, mails, gift codes,
// campaigns, advert settings and cloud saves. Opens the file, creates the
// tables and seeds a small default world on first use.
#include "server/SqlStatement.h"

#include <cstdint>
#include <string>

struct sqlite3;

class ServerDb {
public:
    ServerDb() = default;
    ~ServerDb();
    ServerDb(const ServerDb&) = delete;
    ServerDb& operator=(const ServerDb&) = delete;

    // False (with the reason in `error`) when the file cannot be opened or set up.
    // `syncEachCommit` as ServerConfig says.
    bool Open(const std::string& path, int64_t nowMs, const std::string& seedVersion, bool seedForce,
              std::string& error, bool syncEachCommit = true);
    bool IsOpen() const { return db_ != nullptr; }

    SqlStatement Prepare(std::string_view sql) { return SqlStatement(db_, sql); }
    // Only for fixed statements of this program (schema, transactions).
    bool Exec(const char* sql);
    int64_t LastInsertId() const;
    int Changes() const;

    // The 23 countries of the advert tables, in reading order.
    static const char* const kCountries[23];

private:
    // Makes a new database file at `path`, whole or not at all.
    bool Create(const std::string& path, int64_t nowMs, const std::string& seedVersion, bool seedForce,
                std::string& error);
    bool CreateSchema(std::string& error);
    bool Seed(int64_t nowMs, const std::string& seedVersion, bool seedForce);
    sqlite3* db_ = nullptr;
};
