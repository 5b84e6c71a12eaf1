#pragma once

#include <functional>

namespace pawpair::engine {

// Hands work from other threads (SDK callbacks) to the main thread. Actions queued from any thread
// run in the next frame's MainThread phase, in the order they were queued.
class MainThreadDispatcher {
  public:
    static void Enqueue(std::function<void()> action);
    // Main thread only: runs every action queued before the call; actions they queue wait for the
    // next call.
    static void RunPending();
};

}  // namespace pawpair::engine
