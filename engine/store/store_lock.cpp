#include "engine/store/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace pawpair::engine {

// Reading is enough for flock, so that a file this process may not write is refused by SQLite
// with its own, clearer error rather than here.
StoreLock::StoreLock(const std::filesystem::path& file)
    : fd_{::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644)} {
    if (fd_ < 0) {
        throw std::system_error{errno, std::generic_category(), file.string()};
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        ::close(fd_);
        if (error == EWOULDBLOCK) {
            throw StoreInUseError{file.string()};
        }
        throw std::system_error{error, std::generic_category(), file.string()};
    }
}

StoreLock::~StoreLock() {
    ::close(fd_);
}

}  // namespace pawpair::engine
