#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace pawpair::testing {

// While it lives, the disk refuses to write any file past `bytes`, as a full disk would (0: no
// write at all). The signal a refused write raises is ignored meanwhile.
class FullDisk {
  public:
    explicit FullDisk(rlim_t bytes = 64 * 1024) {
        ::getrlimit(RLIMIT_FSIZE, &limit_);
        previous_ = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit lowered{bytes, limit_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &limit_);
        ::signal(SIGXFSZ, previous_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

  private:
    rlimit limit_{};
    sighandler_t previous_ = SIG_DFL;
};

}  // namespace pawpair::testing
