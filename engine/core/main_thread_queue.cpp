/*
 * Posted actions wait under a mutex until the owning world's thread finds them due. Each entry is
 * stamped with the time last given to SetTime, which RunDue later compares with its delay. Handles
 * reach the queue through a weak pointer, so a post returns false once the queue is closed or
 * gone.
 */
#include "engine/core/main_thread_queue.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/time.h"

namespace pawpair::engine {

bool MainThreadQueue::Enqueue(std::function<void()> action) {
    return EnqueueDelayed(0, std::move(action));
}

bool MainThreadQueue::EnqueueDelayed(double unscaledSeconds, std::function<void()> action) {
    if (!action) {
        return false;
    }
    double delay = unscaledSeconds > 0 ? unscaledSeconds : 0;
    std::lock_guard lock{mutex_};
    if (closed_) {
        return false;
    }
    pending_.push_back({now_, delay, std::move(action)});
    return true;
}

void MainThreadQueue::SetTime(double unscaledTime) {
    std::lock_guard lock{mutex_};
    now_ = unscaledTime;
}

void MainThreadQueue::RunDue() {
    std::vector<Entry> ready;
    {
        std::lock_guard lock{mutex_};
        // The predicate holds for entries not yet due: they stay in front in queue order, and the
        // due ones gather at the back.
        auto due = std::stable_partition(pending_.begin(), pending_.end(), [this](const Entry& e) {
            return !HasElapsed(now_ - e.since, e.delay);
        });
        ready.assign(std::make_move_iterator(due), std::make_move_iterator(pending_.end()));
        pending_.erase(due, pending_.end());
    }
    // Run outside the lock: actions post more, which wait for the next call.
    std::stable_sort(ready.begin(), ready.end(), [](const Entry& a, const Entry& b) {
        // Equal sums compare false both ways, so the stable sort leaves them in queue order.
        return a.since + a.delay < b.since + b.delay;
    });
    for (Entry& entry : ready) {
        entry.action();
    }
}

void MainThreadQueue::Close() {
    std::vector<Entry> dropped;
    {
        std::lock_guard lock{mutex_};
        closed_ = true;
        // Swapped out so that the actions are destroyed after the lock is released; a captured
        // object's destructor may then post here without deadlock.
        dropped.swap(pending_);
    }
}

bool MainThreadHandle::Enqueue(std::function<void()> action) const {
    std::shared_ptr<MainThreadQueue> queue = queue_.lock();
    return queue != nullptr && queue->Enqueue(std::move(action));
}

bool MainThreadHandle::EnqueueDelayed(double unscaledSeconds, std::function<void()> action) const {
    std::shared_ptr<MainThreadQueue> queue = queue_.lock();
    return queue != nullptr && queue->EnqueueDelayed(unscaledSeconds, std::move(action));
}

}  // namespace pawpair::engine
