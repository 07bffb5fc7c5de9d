/*
 * Holds one SQLite statement from its preparation to its finalizing and remembers a failure on the
 * way. Bind calls chain, then Step or Run executes; after a failed prepare or bind neither does,
 * so a caller may check once at the end.
 */
#include "server/SqlStatement.h"

#include <sqlite3.h>

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) : db_(db) {
    if (!db || sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
        stmt_ = nullptr;
        failed_ = true;
    }
}

SqlStatement::~SqlStatement() {
    if (stmt_) sqlite3_finalize(stmt_);
}

SqlStatement& SqlStatement::Bind(int index, int64_t value) {
    if (stmt_ && sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) failed_ = true;
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, double value) {
    if (stmt_ && sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) failed_ = true;
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may end before Step.
    if (stmt_ &&
        sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
        failed_ = true;
    return *this;
}

bool SqlStatement::Step() {
    if (!stmt_ || failed_) return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    // Neither a row nor the normal end: the failure sticks.
    if (rc != SQLITE_DONE) failed_ = true;
    return false;
}

bool SqlStatement::Run() {
    Step();
    return !failed_;
}

int64_t SqlStatement::Int(int column) const { return stmt_ ? sqlite3_column_int64(stmt_, column) : 0; }
double SqlStatement::Real(int column) const { return stmt_ ? sqlite3_column_double(stmt_, column) : 0.0; }
bool SqlStatement::IsNull(int column) const { return !stmt_ || sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

std::string SqlStatement::Text(int column) const {
    if (!stmt_) return {};
    // Text before bytes: the first call may convert the value, and the length must be that of the
    // converted text.
    const auto* p = sqlite3_column_text(stmt_, column);
    const int n = sqlite3_column_bytes(stmt_, column);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
}
