/*
 * Wraps SQLite's C interface so that a failed open, prepare, bind, step or checkpoint reaches the
 * caller as a thrown SqliteError. A connection opens the file and lends its raw handle to the
 * statements prepared on it; each use of a statement then runs Begin, Bind and Run or FirstValue,
 * which both fetch rows through Step. Statements must be destroyed before their connection, since
 * sqlite3_close refuses to close one that still has unfinalized statements.
 */
#include "engine/store/sqlite_database.h"

#include <sqlite3.h>

#include <algorithm>

namespace pawpair::engine {
namespace {

// SQLite keeps one message per connection and the next call may replace it, so this must follow
// the failed call directly.
[[noreturn]] void Fail(sqlite3* db, int code) {
    throw SqliteError{code, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

}  // namespace

SqliteError::SqliteError(int code, const std::string& message)
    : std::runtime_error{message}, code_{code} {}

bool SqliteError::IsDamage() const {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = code_ & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool SqliteError::IsReadOnly() const {
    return (code_ & 0xff) == SQLITE_READONLY;
}

SqliteError SqliteError::Corrupt(const std::string& message) {
    return SqliteError{SQLITE_CORRUPT, message};
}

SqliteError SqliteError::ReadOnly(const std::string& message) {
    return SqliteError{SQLITE_READONLY, message};
}

SqliteDatabase::SqliteDatabase(const std::string& path) {
    int code =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        // A failed open usually still yields a handle, which must be closed. The message belongs
        // to that handle, so it is copied into the error first.
        SqliteError error{code, db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code)};
        sqlite3_close(db_);
        throw error;
    }
    sqlite3_extended_result_codes(db_, 1);
    // SQLite falls back to reading only when the system refuses write access; every write would
    // then fail while the store seemed open.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        // The destructor does not run for a constructor that throws, so the handle is closed by
        // hand.
        sqlite3_close(db_);
        throw SqliteError{SQLITE_READONLY, "the file can be read but not written"};
    }
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close(db_);
}

void SqliteDatabase::Execute(const char* sql) {
    if (int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); code != SQLITE_OK) {
        Fail(db_, code);
    }
}

std::string SqliteDatabase::QueryText(const char* sql) {
    SqliteStatement statement{*this, sql};
    auto value = statement.Begin().FirstValue();
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text != nullptr ? *text : std::string{};
}

void SqliteDatabase::CheckIntegrity() {
    std::string verdict = QueryText("PRAGMA quick_check");
    if (verdict == "ok") {
        return;
    }
    // The report lists every damaged page; its first lines are enough for one log line.
    constexpr size_t kShownLength = 120;
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    if (verdict.size() > kShownLength) {
        verdict = verdict.substr(0, kShownLength) + "...";
    }
    throw SqliteError::Corrupt("integrity check failed: " + verdict);
}

void SqliteDatabase::UseWriteAheadLog() {
    if (QueryText("PRAGMA journal_mode=WAL") != "wal") {
        throw SqliteError{SQLITE_CANTOPEN, "the file refuses write-ahead logging"};
    }
}

void SqliteDatabase::CheckpointAndSync() {
    int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (code != SQLITE_OK) {
        Fail(db_, code);
    }
}

SqliteStatement::SqliteStatement(const SqliteDatabase& database, const char* sql)
    : db_{database.Handle()} {
    int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
    Check(code);
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::Begin() {
    // Reset repeats the code of a failed step, which was already thrown then.
    sqlite3_reset(statement_);
    // A reset keeps the old bindings; clearing them makes a parameter left unbound NULL rather
    // than the value of the previous use.
    sqlite3_clear_bindings(statement_);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // An empty view may have no data pointer, which SQLite would bind as NULL instead of "".
    const char* data = text.empty() ? "" : text.data();
    // SQLITE_TRANSIENT has SQLite copy the text at once, so the view need not outlive this call.
    Check(sqlite3_bind_text(statement_, index, data, static_cast<int>(text.size()),
                            SQLITE_TRANSIENT));
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
    Check(sqlite3_bind_int64(statement_, index, value));
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    Check(sqlite3_bind_double(statement_, index, value));
    return *this;
}

void SqliteStatement::Run() {
    while (Step()) {
    }
    sqlite3_reset(statement_);
}

std::optional<SqliteValue> SqliteStatement::FirstValue() {
    std::optional<SqliteValue> value;
    if (Step()) {
        // Copied out before the reset, which invalidates the row. A row holding NULL gives a
        // monostate, no row gives nullopt.
        value = Column(0);
    }
    sqlite3_reset(statement_);
    return value;
}

bool SqliteStatement::Step() {
    int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    Fail(db_, code);
}

SqliteValue SqliteStatement::Column(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(statement_, column);
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement_, column);
        case SQLITE_TEXT: {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
            // Asked after the text, so that the size is that of the UTF-8 form just fetched; it
            // also keeps embedded zero bytes.
            auto size = static_cast<size_t>(sqlite3_column_bytes(statement_, column));
            return std::string{text, size};
        }
        default:
            return std::monostate{};
    }
}

void SqliteStatement::Check(int code) const {
    if (code != SQLITE_OK) {
        Fail(db_, code);
    }
}

}  // namespace pawpair::engine
