#pragma once
// A prepared SQLite statement. Every value from a request goes in through
// Bind, never into the SQL text.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class SqlStatement {
public:
    SqlStatement(sqlite3* db, std::string_view sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool Ok() const { return stmt_ != nullptr; }
    // Parameters are numbered from 1.
    SqlStatement& Bind(int index, int64_t value);
    SqlStatement& Bind(int index, double value);
    SqlStatement& Bind(int index, std::string_view text);

    // True while a row is available; false when done or failed (see Failed).
    bool Step();
    // Runs a statement that returns no rows; false when it failed.
    bool Run();
    bool Failed() const { return failed_; }

    int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    [[maybe_unused]] sqlite3* db_ = nullptr;  // the connection the statement belongs to
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
};
