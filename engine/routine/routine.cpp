/*
 * Passes control between a routine, the routine it awaits and the runner. Awaiting a child shares
 * the parent's task and jumps into the child; the child's end jumps back, or marks the task
 * finished when nobody awaits it. An exception is logged and fails the whole task.
 */
#include "engine/routine/routine.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace pawpair::engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

coro::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& promise = self.promise();
    if (promise.task == nullptr || routine_detail::HasFailed(*promise.task)) {
        // After a failure the awaiting routine must not continue as if its child had succeeded.
        // The no-op handle returns control to the runner, which then destroys the chain.
        return coro::noop_coroutine();
    }
    if (promise.continuation) {
        return promise.continuation;
    }
    routine_detail::Finish(*promise.task);
    return coro::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string{"Routine stopped by an exception: "} + error.what());
    } catch (...) {
        Log::Error("Routine stopped by an exception");
    }
    if (task != nullptr) {
        routine_detail::Fail(*task);
    }
}

coro::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    child.promise().task = parent.promise().task;
    child.promise().continuation = parent;
    return child;
}

}  // namespace pawpair::engine
