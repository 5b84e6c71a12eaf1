#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

namespace pawpair::engine {

class TaskThread;

// The time an SDK's worker thread counts its delays on, in seconds from the clock's start. The
// clock must outlive every worker on it.
class SdkClock {
  public:
    virtual ~SdkClock() = default;
    // Any thread.
    virtual double Now() const = 0;

  private:
    friend class TaskThread;

    // A clock that moves by itself gives the steady time at which it reads `seconds`, and its
    // workers run each task once that time has come. A clock that moves only when advanced gives
    // none: its workers run only the tasks that an advance hands them.
    virtual std::optional<std::chrono::steady_clock::time_point> WakeTime(double seconds) const = 0;
    virtual void Attach(TaskThread& worker) = 0;
    virtual void Detach(TaskThread& worker) = 0;
};

// Wall time, for a window: a steady clock that runs whatever the frames do.
class WallSdkClock final : public SdkClock {
  public:
    // The process's wall clock, started at its first use.
    static WallSdkClock& Shared();

    double Now() const override;

  private:
    WallSdkClock();
    std::optional<std::chrono::steady_clock::time_point> WakeTime(double seconds) const override;
    void Attach(TaskThread&) override {}
    void Detach(TaskThread&) override {}

    const std::chrono::steady_clock::time_point start_;
};

// Time that moves only when the host advances it, once per frame with the frame's unscaled time
// (FrameSdkClockDrive), so that a headless run replays identically: whatever its workers are due
// to do by a frame's time they have done, and reported, when the advance returns, and nothing
// runs between advances. A task posted after an advance, even without delay, runs in the next.
class FrameSdkClock final : public SdkClock {
  public:
    double Now() const override;
    // Moves the clock to `seconds` (it never moves back) and waits until every worker on it has
    // run the tasks due by then, those that these post included. Not to be called from a worker.
    void AdvanceTo(double seconds);

  private:
    std::optional<std::chrono::steady_clock::time_point> WakeTime(double seconds) const override;
    void Attach(TaskThread& worker) override;
    void Detach(TaskThread& worker) override;

    std::atomic<double> now_ = 0;
    // Held through an advance, so that a worker cannot leave while it is being handed work.
    std::mutex workersMutex_;
    std::vector<TaskThread*> workers_;
};

}  // namespace pawpair::engine
