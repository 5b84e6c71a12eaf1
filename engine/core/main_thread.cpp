#include "engine/core/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace pawpair::engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

Queue& Pending() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    Queue& queue = Pending();
    std::lock_guard lock{queue.mutex};
    queue.actions.push_back(std::move(action));
}

void MainThreadDispatcher::RunPending() {
    std::vector<std::function<void()>> ready;
    {
        Queue& queue = Pending();
        std::lock_guard lock{queue.mutex};
        ready.swap(queue.actions);
    }
    for (auto& action : ready) {
        action();
    }
}

}  // namespace pawpair::engine
