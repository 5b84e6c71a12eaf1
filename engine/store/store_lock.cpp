#include "engine/store/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace pawpair::engine {

StoreLock::StoreLock(const std::filesystem::path& lockFile)
    : fd_{::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)} {
    if (fd_ < 0) {
        throw std::system_error{errno, std::generic_category(), lockFile.string()};
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        ::close(fd_);
        if (error == EWOULDBLOCK) {
            throw StoreInUseError{lockFile.string()};
        }
        throw std::system_error{error, std::generic_category(), lockFile.string()};
    }
}

StoreLock::~StoreLock() {
    ::close(fd_);
}

}  // namespace pawpair::engine
