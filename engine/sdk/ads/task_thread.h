#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace pawpair::engine {

// One worker thread that runs each posted task once its delay has passed, in order of due time
// (tasks due at the same time in posting order). Tasks may post more tasks. Destruction waits for
// a running task and drops the ones still waiting.
class TaskThread {
  public:
    using Clock = std::chrono::steady_clock;

    TaskThread();
    ~TaskThread();
    TaskThread(const TaskThread&) = delete;
    TaskThread& operator=(const TaskThread&) = delete;

    void Post(Clock::duration delay, std::function<void()> task);

  private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<Clock::time_point, std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace pawpair::engine
