#pragma once

#include <filesystem>
#include <stdexcept>

namespace pawpair::engine {

// Thrown when another open store, in this process or another, holds the lock.
class StoreInUseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An exclusive advisory lock (flock) on the store's database file itself, held for the life of
// the object. Being on the file and not on its name, it also holds against an opener that reaches
// the same file through a hard or symbolic link. The kernel releases it when the process ends in
// any way, SIGKILL included, so a killed game never leaves a stale lock behind.
//
// flock is independent of the POSIX record locks that SQLite takes on the same file, but closing
// any descriptor of a file drops this process's POSIX locks on it: the lock must outlive every
// SQLite connection to the file.
class StoreLock {
  public:
    // Creates the file, empty, when it is missing. Throws StoreInUseError when the lock is held
    // elsewhere, std::system_error when the file cannot be opened.
    explicit StoreLock(const std::filesystem::path& file);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

  private:
    int fd_;
};

}  // namespace pawpair::engine
