#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/sqlite_database.h"

namespace pawpair::engine {

// The one table of the store: text keys to values that keep the SQLite type they were written
// with. Constructing it checks the file and prepares every statement, so a table that exists is
// usable; all operations throw SqliteError.
class PrefsTable {
  public:
    // `onDisk` false opens SQLite's private in-memory database; `path` is then ignored.
    PrefsTable(const std::string& path, bool onDisk);

    std::optional<SqliteValue> Find(std::string_view key);
    void Put(std::string_view key, int64_t value) {
        upsert_.Begin().Bind(1, key).Bind(2, value).Run();
    }
    void Put(std::string_view key, double value) {
        upsert_.Begin().Bind(1, key).Bind(2, value).Run();
    }
    void Put(std::string_view key, std::string_view value) {
        upsert_.Begin().Bind(1, key).Bind(2, value).Run();
    }
    void Remove(std::string_view key);
    void RemoveAll();
    // False when SQLite would refuse every write, though the file itself may be written: a write
    // transaction is begun and rolled back, changing nothing.
    bool CanWrite();
    // Makes every committed write durable on the disk, not only in the operating system's cache.
    void Flush();
    // One transaction around several writes: they commit together or not at all.
    void BeginTransaction() { database_->Execute("BEGIN IMMEDIATE"); }
    void CommitTransaction() { database_->Execute("COMMIT"); }
    void RollbackTransaction() { database_->Execute("ROLLBACK"); }

  private:
    std::unique_ptr<SqliteDatabase> database_;
    SqliteStatement find_;
    SqliteStatement upsert_;
    SqliteStatement remove_;
    SqliteStatement removeAll_;
};

}  // namespace pawpair::engine
