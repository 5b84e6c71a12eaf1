#pragma once

#include <functional>

namespace pawpair::engine {

// The current world's main-thread queue, for game code on the main thread (a step to run in the
// next frame, or after a delay in unscaled seconds). Another thread posts through the
// MainThreadHandle of the world it reports to (World::mainThread()), never through this: which
// world is current is known on the main thread only.
class MainThreadDispatcher {
  public:
    static void Enqueue(std::function<void()> action);
    static void EnqueueDelayed(double unscaledSeconds, std::function<void()> action);
};

}  // namespace pawpair::engine
