#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/sdk/ads/sdk_clock.h"

namespace pawpair::engine {

// One worker thread that runs each posted task once its delay has passed on the clock it was
// given, in order of due time (tasks due at the same time in posting order). Tasks may post more
// tasks. Destruction waits for a running task and drops the ones still waiting.
// The web build has no threads: there the tasks run on the thread that advances a frame-driven
// clock, within the advance, in the same order; on a clock that moves by itself they never run.
class TaskThread {
  public:
    // The clock must outlive the thread.
    explicit TaskThread(SdkClock& clock);
    ~TaskThread();
    TaskThread(const TaskThread&) = delete;
    TaskThread& operator=(const TaskThread&) = delete;

    double Now() const { return clock_.Now(); }
    void Post(std::chrono::duration<double> delay, std::function<void()> task);

  private:
    friend class FrameSdkClock;

    // Hands the worker every task due by `seconds` and returns once it has run them all.
    void RunDueBy(double seconds);

    SdkClock& clock_;
    // Due time in seconds on the clock.
    std::multimap<double, std::function<void()>> tasks_;
#ifndef __EMSCRIPTEN__
    void Run();
    // Under the lock.
    bool IsDue(double due) const;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable handedBack_;
    // Set while an advance of a frame-driven clock waits for the worker: the time it runs up to.
    std::optional<double> handedOverUntil_;
    bool stopping_ = false;
    std::thread thread_;
#endif
};

}  // namespace pawpair::engine
