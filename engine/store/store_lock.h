#pragma once

#include <filesystem>
#include <stdexcept>

namespace pawpair::engine {

// Thrown when another open store, in this process or another, holds the lock.
class StoreInUseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An exclusive advisory lock (flock) on a small file beside the store, held for the life of the
// object. The kernel releases it when the process ends in any way, SIGKILL included, so a killed
// game never leaves a stale lock behind. The lock file itself stays; deleting it would let a
// second game lock a fresh file while the first still holds the old one.
class StoreLock {
  public:
    // Throws StoreInUseError when the lock is held elsewhere, std::system_error when the lock file
    // cannot be opened.
    explicit StoreLock(const std::filesystem::path& lockFile);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

  private:
    int fd_;
};

}  // namespace pawpair::engine
