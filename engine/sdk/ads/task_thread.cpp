#include "engine/sdk/ads/task_thread.h"

#include <utility>

namespace pawpair::engine {

TaskThread::TaskThread() : thread_{[this] { Run(); }} {}

TaskThread::~TaskThread() {
    {
        std::lock_guard lock{mutex_};
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void TaskThread::Post(Clock::duration delay, std::function<void()> task) {
    {
        std::lock_guard lock{mutex_};
        tasks_.emplace(Clock::now() + delay, std::move(task));
    }
    wake_.notify_one();
}

void TaskThread::Run() {
    std::unique_lock lock{mutex_};
    while (!stopping_) {
        if (tasks_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next = tasks_.begin();
        if (next->first > Clock::now()) {
            wake_.wait_until(lock, next->first);
            continue;
        }
        auto task = std::move(next->second);
        tasks_.erase(next);
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace pawpair::engine
