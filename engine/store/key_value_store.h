#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pawpair::engine {

class PrefsTable;
class StoreLock;

// The persistent key-value store of the whole game: one flat namespace of text keys, each holding
// a 32-bit integer, a 32-bit float or a text. Writes are visible to reads at once; README.md
// states what survives a crash. A key read as another type than it holds reads as the default.
// Failures are logged and the operation does nothing. Use it from one thread at a time.
class KeyValueStore {
  public:
    // prefs.sqlite in the game's data directory.
    static std::filesystem::path DefaultPath();

    // Opens the store kept in `file`, creating the file and its folder when missing. A file that
    // SQLite finds damaged (not a database, failed pages, a table of another shape) is moved
    // aside, with an error line naming where, and a fresh store is used. Null, with an error line,
    // when another open store holds the file, under whatever name (a second running game), and
    // when the file cannot be opened for reading and writing for any other reason (no permission,
    // a read-only file, a write-ahead log or shared-memory file beside it that may not be written,
    // no descriptors left): such a file is left as it is.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);
    // A store that lives only as long as the object: for tests, or a game that cannot write.
    static std::unique_ptr<KeyValueStore> OpenInMemory();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    void SetInt(std::string_view key, int32_t value);
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    // NaN cannot be stored; such a write is refused with an error line.
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Flushes everything written so far to the disk; false (with an error line) when it could not,
    // or when a write or deletion since the last Save was refused (a full disk, a file-size limit):
    // that change is lost, and a Save that returned true promises none was.
    bool Save();
    // Runs `writes` as one transaction: a kill or a crash keeps all of their writes or none.
    // Reads inside see the writes made so far. A call inside `writes` joins the outer
    // transaction. False, with an error line, when the transaction could not be committed (its
    // writes are then lost together); an exception from `writes` rolls them back and propagates.
    bool WriteTogether(const std::function<void()>& writes);

  private:
    void CountRefused(bool written);

    KeyValueStore(std::unique_ptr<StoreLock> lock, std::unique_ptr<PrefsTable> table,
                  std::filesystem::path unsyncedFolder);

    // Declared before the table so that the table closes before the lock is released.
    std::unique_ptr<StoreLock> lock_;
    std::unique_ptr<PrefsTable> table_;
    // The store's folder, until the first Save has synced its entry for the file.
    std::filesystem::path unsyncedFolder_;
    // Writes and deletions refused since the last Save.
    int32_t refusedWrites_ = 0;
    // WriteTogether calls under way; only the outermost begins and commits.
    int transactionDepth_ = 0;
};

}  // namespace pawpair::engine
