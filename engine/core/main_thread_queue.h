#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace pawpair::engine {

class World;

// A world's actions for its main thread, run in its MainThread phase. Any thread may post; the
// World owns the queue and runs it. An action runs in the first MainThread phase at which the
// world's unscaled time has reached its due time (within kTimeTolerance), due times first, equal
// ones in the order they were queued. A plain Enqueue is due at once: it runs in the next
// MainThread phase, or the next frame's when posted from inside that phase.
class MainThreadQueue {
  public:
    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Both return false, dropping the action, once the world is gone.
    bool Enqueue(std::function<void()> action);
    // Due `unscaledSeconds` (negative taken as 0) after the unscaled time of the frame being run,
    // or of the last one between frames.
    bool EnqueueDelayed(double unscaledSeconds, std::function<void()> action);

  private:
    friend class World;

    struct Entry {
        double since;
        double delay;
        std::function<void()> action;
    };

    // The owning world's thread only.
    void SetTime(double unscaledTime);
    void RunDue();
    // Drops every queued action and refuses later ones.
    void Close();

    std::mutex mutex_;
    double now_ = 0;
    bool closed_ = false;
    std::vector<Entry> pending_;  // in queue order
};

// What another thread keeps to post to a world's main thread: it does not keep the world (or its
// queue) alive, and posting once the world is gone drops the action.
class MainThreadHandle {
  public:
    MainThreadHandle() = default;  // posts nowhere
    explicit MainThreadHandle(std::weak_ptr<MainThreadQueue> queue) : queue_{std::move(queue)} {}

    bool Enqueue(std::function<void()> action) const;
    bool EnqueueDelayed(double unscaledSeconds, std::function<void()> action) const;

  private:
    std::weak_ptr<MainThreadQueue> queue_;
};

}  // namespace pawpair::engine
