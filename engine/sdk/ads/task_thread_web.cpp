#include <utility>

#include "engine/core/time.h"
#include "engine/sdk/ads/task_thread.h"

namespace pawpair::engine {

TaskThread::TaskThread(SdkClock& clock) : clock_{clock} {
    clock_.Attach(*this);
}

TaskThread::~TaskThread() {
    clock_.Detach(*this);
}

void TaskThread::Post(std::chrono::duration<double> delay, std::function<void()> task) {
    tasks_.emplace(clock_.Now() + delay.count(), std::move(task));
}

void TaskThread::RunDueBy(double seconds) {
    // A task may post more, due by `seconds` too: the map is read afresh each time.
    while (!tasks_.empty() && HasElapsed(seconds, tasks_.begin()->first)) {
        auto next = tasks_.begin();
        auto task = std::move(next->second);
        tasks_.erase(next);
        task();
    }
}

}  // namespace pawpair::engine
