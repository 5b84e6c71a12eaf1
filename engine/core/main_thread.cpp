/*
 * Forwards actions to the main-thread queue of whichever world World::Current() returns at the
 * call, so callers need no World of their own.
 */
#include "engine/core/main_thread.h"

#include <utility>

#include "engine/core/world.h"

namespace pawpair::engine {

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    World::Current().mainThread().Enqueue(std::move(action));
}

void MainThreadDispatcher::EnqueueDelayed(double unscaledSeconds, std::function<void()> action) {
    World::Current().mainThread().EnqueueDelayed(unscaledSeconds, std::move(action));
}

}  // namespace pawpair::engine
