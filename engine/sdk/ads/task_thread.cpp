/*
 * Runs delayed tasks on one thread, taken from a map sorted by due time. On a self-moving clock
 * the worker sleeps until the first task is due; on an advanced clock it sleeps until RunDueBy
 * hands it a time, and gives that back when nothing due is left.
 */
#include "engine/sdk/ads/task_thread.h"

#include <utility>

#include "engine/core/time.h"

namespace pawpair::engine {

TaskThread::TaskThread(SdkClock& clock) : clock_{clock}, thread_{[this] { Run(); }} {
    clock_.Attach(*this);
}

TaskThread::~TaskThread() {
    // Detached before stopping, so that no advance can wait on a worker that has already quit.
    clock_.Detach(*this);
    {
        std::lock_guard lock{mutex_};
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void TaskThread::Post(std::chrono::duration<double> delay, std::function<void()> task) {
    {
        std::lock_guard lock{mutex_};
        tasks_.emplace(clock_.Now() + delay.count(), std::move(task));
    }
    wake_.notify_one();
}

void TaskThread::RunDueBy(double seconds) {
    std::unique_lock lock{mutex_};
    // Between advances the worker is idle, so with nothing due it need not be woken at all.
    if (tasks_.empty() || !HasElapsed(seconds, tasks_.begin()->first)) {
        return;
    }
    handedOverUntil_ = seconds;
    wake_.notify_one();
    handedBack_.wait(lock, [this] { return !handedOverUntil_; });
}

bool TaskThread::IsDue(double due) const {
    // During a hand-over only the handed time counts. Outside one, a clock without wake times
    // makes nothing due.
    if (handedOverUntil_) {
        return HasElapsed(*handedOverUntil_, due);
    }
    std::optional<std::chrono::steady_clock::time_point> wake = clock_.WakeTime(due);
    return wake && *wake <= std::chrono::steady_clock::now();
}

void TaskThread::Run() {
    std::unique_lock lock{mutex_};
    while (!stopping_) {
        if (!tasks_.empty() && IsDue(tasks_.begin()->first)) {
            auto next = tasks_.begin();
            auto task = std::move(next->second);
            tasks_.erase(next);
            // Released while the task runs, since the task may call Post, which takes this mutex.
            lock.unlock();
            task();
            lock.lock();
            continue;
        }
        // Reached only once no due task remains, including those posted by tasks of this
        // hand-over.
        if (handedOverUntil_) {
            handedOverUntil_.reset();
            handedBack_.notify_one();
            continue;
        }
        std::optional<std::chrono::steady_clock::time_point> wake;
        if (!tasks_.empty()) {
            wake = clock_.WakeTime(tasks_.begin()->first);
        }
        if (wake) {
            wake_.wait_until(lock, *wake);
        } else {
            // Sleeps until a post, a hand-over or the destructor notifies.
            wake_.wait(lock);
        }
    }
}

}  // namespace pawpair::engine
