#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace pawpair::engine {

// A value as SQLite stores it: NULL, INTEGER, REAL or TEXT (a BLOB reads as NULL here).
using SqliteValue = std::variant<std::monostate, int64_t, double, std::string>;

// A failed SQLite call, with SQLite's result code and message.
class SqliteError : public std::runtime_error {
  public:
    SqliteError(int code, const std::string& message);
    // The file is not a database or its contents are damaged. Every other failure (busy, out of
    // memory or descriptors, no permission, disk full, an I/O error) says nothing against the
    // file, which must then be left as it is.
    bool IsDamage() const;
    // The file, or one beside it that SQLite needs, may be read but not written.
    bool IsReadOnly() const;
    static SqliteError Corrupt(const std::string& message);
    static SqliteError ReadOnly(const std::string& message);

  private:
    int code_;
};

// One open SQLite connection, closed on destruction. Every call throws SqliteError on failure.
class SqliteDatabase {
  public:
    // Opens for reading and writing, creating the file when missing; a file that the system lets
    // this process only read is refused rather than opened read-only.
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs statements that return nothing the caller needs.
    void Execute(const char* sql);
    // The first column of the first row as text; empty when there is no row.
    std::string QueryText(const char* sql);
    // Throws a corruption error unless SQLite's quick check finds the file sound.
    void CheckIntegrity();
    // Switches to write-ahead logging; a refusal is not damage of the file.
    void UseWriteAheadLog();
    // Moves the write-ahead log into the database file, syncing both to the disk.
    void CheckpointAndSync();

    sqlite3* Handle() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
};

// A prepared statement for repeated use: Begin, Bind, then Run or FirstValue, which reset the
// statement when done so that no read transaction stays open between uses.
class SqliteStatement {
  public:
    SqliteStatement(const SqliteDatabase& database, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Resets the statement and clears earlier bindings; parameters count from 1.
    SqliteStatement& Begin();
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, int64_t value);
    SqliteStatement& Bind(int index, double value);
    void Run();
    // The first column of the first row; none when there is no row.
    std::optional<SqliteValue> FirstValue();

  private:
    bool Step();
    SqliteValue Column(int column) const;
    void Check(int code) const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace pawpair::engine
