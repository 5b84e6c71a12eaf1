#include "engine/store/key_value_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/data_directory.h"
#include "engine/store/prefs_table.h"
#include "engine/store/store_lock.h"

namespace pawpair::engine {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path{file.string() + std::string{suffix}};
}

void LogFailure(std::string_view operation, std::string_view detail) {
    Log::Error("KeyValueStore::" + std::string{operation} + " : " + std::string{detail});
}

// Runs one table operation; a failure is logged and yields `fallback`.
template <class Result, class Operation>
Result Guarded(std::string_view operation, std::string_view key, Result fallback, Operation run) {
    try {
        return run();
    } catch (const SqliteError& error) {
        LogFailure(operation, key.empty() ? std::string{error.what()}
                                          : std::string{key} + ": " + error.what());
        return fallback;
    }
}

// The same for an operation without a result; false when it failed.
template <class Operation>
bool Attempt(std::string_view operation, std::string_view key, Operation run) {
    return Guarded(operation, key, false, [&] {
        run();
        return true;
    });
}

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(file, error);
}

// Renames a broken store to <file>.corrupt-<UTC time>, keeping it for inspection. Its write-ahead
// log goes first: left behind, it would be replayed into the fresh store. None when either cannot
// be moved.
std::optional<fs::path> MoveAside(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    fs::path aside = WithSuffix(file, std::string{".corrupt-"} + stamp);
    for (int copy = 2; Exists(aside); ++copy) {
        aside = WithSuffix(file, std::string{".corrupt-"} + stamp + "-" + std::to_string(copy));
    }
    std::error_code error;
    if (Exists(WithSuffix(file, "-wal"))) {
        fs::rename(WithSuffix(file, "-wal"), WithSuffix(aside, "-wal"), error);
    }
    if (!error) {
        fs::rename(file, aside, error);
    }
    if (error) {
        return std::nullopt;
    }
    fs::remove(WithSuffix(file, "-shm"), error);
    return aside;
}

// The lock on `file`, or null with an error line when another store holds it or the file cannot
// be opened.
std::unique_ptr<StoreLock> Lock(const fs::path& file) {
    try {
        return std::make_unique<StoreLock>(file);
    } catch (const StoreInUseError&) {
        LogFailure("Open", file.string() + " is in use by another running game");
    } catch (const std::system_error& error) {
        LogFailure("Open", "cannot open " + file.string() + ": " + error.code().message());
    }
    return nullptr;
}

// SQLite opens a write-ahead log or shared-memory file that this process may not write (another
// user's, left by a killed run) for reading only, and then refuses every write while the store
// seems open. A write transaction, begun and rolled back, tells; the message names the file.
void RefuseUnwritableLog(PrefsTable& table, const fs::path& file) {
    if (table.CanWrite()) {
        return;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path companion = WithSuffix(file, suffix);
        if (Exists(companion) && ::faccessat(AT_FDCWD, companion.c_str(), W_OK, AT_EACCESS) != 0) {
            throw SqliteError::ReadOnly(companion.string() + " can be read but not written");
        }
    }
    throw SqliteError::ReadOnly("its write-ahead log can be read but not written");
}

bool SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

fs::path KeyValueStore::DefaultPath() {
    return DataDirectory() / "prefs.sqlite";
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path{"."};
    std::error_code folderError;
    fs::create_directories(folder, folderError);
    if (folderError) {
        LogFailure("Open",
                   "cannot create the folder " + folder.string() + ": " + folderError.message());
        return nullptr;
    }

    std::unique_ptr<StoreLock> lock = Lock(file);
    if (!lock) {
        return nullptr;
    }
    // The folder is synced by the first Save of every opening: the file may have been created now
    // (by the lock) or by an earlier opening that failed before it could save.
    auto openTable = [&] {
        auto table = std::make_unique<PrefsTable>(file.string(), true);
        RefuseUnwritableLog(*table, file);
        return std::unique_ptr<KeyValueStore>{
            new KeyValueStore{std::move(lock), std::move(table), folder}};
    };
    try {
        return openTable();
    } catch (const SqliteError& error) {
        if (!error.IsDamage()) {
            LogFailure("Open", "cannot open " + file.string() + ": " + error.what());
            return nullptr;
        }
        auto aside = MoveAside(file);
        if (!aside) {
            LogFailure("Open", file.string() + " is not a readable store (" + error.what() +
                                   ") and cannot be moved aside");
            return nullptr;
        }
        LogFailure("Open", file.string() + " is not a readable store (" + error.what() +
                               "); moved it to " + aside->string() + " and started a fresh store");
    }
    // The lock went aside with the damaged file; the fresh one needs its own.
    lock = Lock(file);
    if (!lock) {
        return nullptr;
    }
    try {
        return openTable();
    } catch (const SqliteError& error) {
        LogFailure("Open", "cannot create a store in " + file.string() + ": " + error.what());
        return nullptr;
    }
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
    try {
        return std::unique_ptr<KeyValueStore>{
            new KeyValueStore{nullptr, std::make_unique<PrefsTable>(std::string{}, false), {}}};
    } catch (const SqliteError& error) {
        LogFailure("OpenInMemory", error.what());
        return nullptr;
    }
}

KeyValueStore::KeyValueStore(std::unique_ptr<StoreLock> lock, std::unique_ptr<PrefsTable> table,
                             fs::path unsyncedFolder)
    : lock_{std::move(lock)},
      table_{std::move(table)},
      unsyncedFolder_{std::move(unsyncedFolder)} {}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::SetInt(std::string_view key, int32_t value) {
    CountRefused(Attempt("SetInt", key, [&] { table_->Put(key, int64_t{value}); }));
}

int32_t KeyValueStore::GetInt(std::string_view key, int32_t defaultValue) const {
    return Guarded("GetInt", key, defaultValue, [&] {
        auto stored = table_->Find(key);
        const int64_t* value = stored ? std::get_if<int64_t>(&*stored) : nullptr;
        if (value == nullptr || *value < std::numeric_limits<int32_t>::min() ||
            *value > std::numeric_limits<int32_t>::max()) {
            return defaultValue;
        }
        return static_cast<int32_t>(*value);
    });
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        LogFailure("SetFloat", std::string{key} + ": NaN cannot be stored; the old value is kept");
        return;
    }
    CountRefused(Attempt("SetFloat", key, [&] { table_->Put(key, double{value}); }));
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    return Guarded("GetFloat", key, defaultValue, [&] {
        auto stored = table_->Find(key);
        const double* value = stored ? std::get_if<double>(&*stored) : nullptr;
        return value != nullptr ? static_cast<float>(*value) : defaultValue;
    });
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    CountRefused(Attempt("SetString", key, [&] { table_->Put(key, value); }));
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Guarded("GetString", key, std::string{defaultValue}, [&] {
        auto stored = table_->Find(key);
        const std::string* value = stored ? std::get_if<std::string>(&*stored) : nullptr;
        return value != nullptr ? *value : std::string{defaultValue};
    });
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return Guarded("HasKey", key, false, [&] { return table_->Find(key).has_value(); });
}

void KeyValueStore::DeleteKey(std::string_view key) {
    CountRefused(Attempt("DeleteKey", key, [&] { table_->Remove(key); }));
}

void KeyValueStore::DeleteAll() {
    CountRefused(Attempt("DeleteAll", "", [&] { table_->RemoveAll(); }));
}

void KeyValueStore::CountRefused(bool written) {
    if (!written) {
        ++refusedWrites_;
    }
}

bool KeyValueStore::Save() {
    // What was written is flushed even when some writes were refused; those are lost, so this
    // Save reports the failure, and the next one starts afresh.
    const int32_t refused = std::exchange(refusedWrites_, 0);
    bool saved = Attempt("Save", "", [&] { table_->Flush(); });
    if (saved && !unsyncedFolder_.empty()) {
        if (SyncFolder(unsyncedFolder_)) {
            unsyncedFolder_.clear();
        } else {
            LogFailure("Save", "cannot sync the folder " + unsyncedFolder_.string());
            saved = false;
        }
    }
    if (refused > 0) {
        LogFailure("Save",
                   std::to_string(refused) +
                       (refused == 1 ? " write since the last save was refused and is lost"
                                     : " writes since the last save were refused and are lost"));
    }
    return saved && refused == 0;
}

bool KeyValueStore::WriteTogether(const std::function<void()>& writes) {
    if (transactionDepth_ > 0) {
        ++transactionDepth_;
        writes();
        --transactionDepth_;
        return true;
    }
    if (!Attempt("WriteTogether", "", [&] { table_->BeginTransaction(); })) {
        // Without a transaction the writes still go, one by one.
        writes();
        return false;
    }
    ++transactionDepth_;
    try {
        writes();
    } catch (...) {
        --transactionDepth_;
        Attempt("WriteTogether", "", [&] { table_->RollbackTransaction(); });
        throw;
    }
    --transactionDepth_;
    if (!Attempt("WriteTogether", "", [&] { table_->CommitTransaction(); })) {
        Attempt("WriteTogether", "", [&] { table_->RollbackTransaction(); });
        // The group's writes are lost together: the next Save must not promise otherwise.
        CountRefused(false);
        return false;
    }
    return true;
}

}  // namespace pawpair::engine
