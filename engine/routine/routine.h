#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/routine/coroutine.h"

namespace pawpair::engine {

namespace routine_detail {

struct Task;

enum class WaitKind : uint8_t { Running, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until };

struct Wait {
    WaitKind kind = WaitKind::Running;
    double seconds = 0;
    std::function<bool()> until;
};

// Parks the task until `wait` is over; `resumeAt` is the innermost routine of the task's chain.
void Suspend(Task& task, Wait wait, coro::coroutine_handle<> resumeAt);
// The task's outermost routine has returned.
void Finish(Task& task);
bool HasFailed(const Task& task);
void Fail(Task& task);

}  // namespace routine_detail

// A resumable routine: a C++20 coroutine that waits with `co_await WaitSeconds(0.5f)`,
// `WaitSecondsRealtime`, `NextFrame()`, `EndOfFrame()`, `WaitUntil(pred)` or another routine
// (`co_await Other()` runs it to its end first). It does nothing until handed to Routines::Start
// (or awaited), then runs at once up to its first wait. Take parameters by value: a reference
// parameter dangles after the first wait.
class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct promise_type {
        routine_detail::Task* task = nullptr;
        coro::coroutine_handle<> continuation;  // the routine awaiting this one

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            coro::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : handle_{std::exchange(other.handle_, {})} {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        coro::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && noexcept { return {handle_}; }

    // Hands the coroutine over to a runner.
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle handle) : handle_{handle} {}
    Handle handle_;
};

namespace routine_detail {

struct Awaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) {
        Suspend(*self.promise().task, std::move(wait), self);
    }
    void await_resume() const noexcept {}
};

}  // namespace routine_detail

// Resumes in the first frame at least `seconds` of game time (scaled) after the frame it began in.
inline routine_detail::Awaiter WaitSeconds(float seconds) {
    return {{routine_detail::WaitKind::GameSeconds, seconds, {}}};
}
// As WaitSeconds, in unscaled time.
inline routine_detail::Awaiter WaitSecondsRealtime(float seconds) {
    return {{routine_detail::WaitKind::RealSeconds, seconds, {}}};
}
// Resumes in the next frame's Routines phase.
inline routine_detail::Awaiter NextFrame() {
    return {{routine_detail::WaitKind::NextFrame, 0, {}}};
}
// Resumes in this frame's EndOfFrame phase (the next frame's, when that phase has begun).
inline routine_detail::Awaiter EndOfFrame() {
    return {{routine_detail::WaitKind::EndOfFrame, 0, {}}};
}

// Goes on at once when `condition` already holds, else in the first frame in which it does.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> holds) : condition{std::move(holds)} {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle self) {
        routine_detail::Suspend(*self.promise().task,
                                {routine_detail::WaitKind::Until, 0, std::move(condition)}, self);
    }
    void await_resume() const noexcept {}
};

}  // namespace pawpair::engine
