#include "engine/store/prefs_table.h"

namespace pawpair::engine {
namespace {

std::unique_ptr<SqliteDatabase> OpenChecked(const std::string& path, bool onDisk) {
    auto database = std::make_unique<SqliteDatabase>(onDisk ? path : ":memory:");
    if (onDisk) {
        database->CheckIntegrity();
        // Write-ahead logging: each write is one appended, checksummed commit, so a kill at any
        // moment leaves either the old or the new value. NORMAL syncs at checkpoints (Save) only;
        // commits reach the operating system at once and so survive the process being killed.
        database->UseWriteAheadLog();
        database->Execute("PRAGMA synchronous=NORMAL");
    }
    // The value column has no declared type, so SQLite keeps each value's own storage class.
    database->Execute(
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
    // A table of another shape is damage; told apart here, since the statements prepared on it
    // would fail with an error that says nothing about the file.
    if (database->QueryText("SELECT group_concat(name, ',') FROM "
                            "(SELECT name FROM pragma_table_info('prefs') ORDER BY cid)") !=
        "key,value") {
        throw SqliteError::Corrupt("the prefs table has another shape");
    }
    return database;
}

}  // namespace

PrefsTable::PrefsTable(const std::string& path, bool onDisk)
    : database_{OpenChecked(path, onDisk)},
      find_{*database_, "SELECT value FROM prefs WHERE key = ?1"},
      upsert_{*database_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
      remove_{*database_, "DELETE FROM prefs WHERE key = ?1"},
      removeAll_{*database_, "DELETE FROM prefs"} {}

std::optional<SqliteValue> PrefsTable::Find(std::string_view key) {
    return find_.Begin().Bind(1, key).FirstValue();
}

void PrefsTable::Remove(std::string_view key) {
    remove_.Begin().Bind(1, key).Run();
}

void PrefsTable::RemoveAll() {
    removeAll_.Begin().Run();
}

bool PrefsTable::CanWrite() {
    try {
        database_->Execute("BEGIN IMMEDIATE");
    } catch (const SqliteError& error) {
        if (error.IsReadOnly()) {
            return false;
        }
        throw;
    }
    database_->Execute("ROLLBACK");
    return true;
}

void PrefsTable::Flush() {
    database_->CheckpointAndSync();
}

}  // namespace pawpair::engine
