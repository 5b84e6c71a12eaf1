/*
 * Implements two time sources for task threads: one follows the steady clock and tells workers
 * when to wake, the other stands still until advanced and then runs its workers' due tasks itself.
 */
#include "engine/sdk/ads/sdk_clock.h"

#include <algorithm>

#include "engine/sdk/ads/task_thread.h"

namespace pawpair::engine {

WallSdkClock& WallSdkClock::Shared() {
    static WallSdkClock clock;
    return clock;
}

WallSdkClock::WallSdkClock() : start_{std::chrono::steady_clock::now()} {}

double WallSdkClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

// The inverse of Now: the steady time at which this clock reads the given seconds.
std::optional<std::chrono::steady_clock::time_point> WallSdkClock::WakeTime(double seconds) const {
    return start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(seconds));
}

double FrameSdkClock::Now() const {
    return now_.load();
}

void FrameSdkClock::AdvanceTo(double seconds) {
    std::lock_guard lock{workersMutex_};
    const double now = std::max(now_.load(), seconds);
    // Stored before the workers run, so a delay posted by a task counts from the new time:
    // advanced to 3.0, a 1 s delay falls due at 4.0.
    now_.store(now);
    for (TaskThread* worker : workers_) {
        worker->RunDueBy(now);
    }
}

std::optional<std::chrono::steady_clock::time_point> FrameSdkClock::WakeTime(double) const {
    return std::nullopt;
}

void FrameSdkClock::Attach(TaskThread& worker) {
    std::lock_guard lock{workersMutex_};
    workers_.push_back(&worker);
}

void FrameSdkClock::Detach(TaskThread& worker) {
    std::lock_guard lock{workersMutex_};
    std::erase(workers_, &worker);
}

}  // namespace pawpair::engine
