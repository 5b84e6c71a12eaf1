/*
 * Paces frames on a tick clock: BeginFrame measures the time since the previous frame and sets a
 * deadline, then EndFrame sleeps off whatever is left before it.
 */
#include "engine/backend/sdl/frame_pacer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace pawpair::engine {

PacerClock SystemPacerClock() {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    return {frequency, [] { return SDL_GetPerformanceCounter(); },
            [frequency](uint64_t ticks) {
                std::this_thread::sleep_for(std::chrono::duration<double>{
                    static_cast<double>(ticks) / static_cast<double>(frequency)});
            }};
}

FramePacer::FramePacer(PacerClock clock) : clock_{std::move(clock)} {}

double FramePacer::BeginFrame(int framesPerSecond) {
    const uint64_t now = clock_.now();
    period_ = clock_.frequency / static_cast<uint64_t>(framesPerSecond > 0 ? framesPerSecond : 60);
    const auto frequency = static_cast<double>(clock_.frequency);
    const double elapsed = lastBegin_ == 0 ? static_cast<double>(period_) / frequency
                                           : static_cast<double>(now - lastBegin_) / frequency;
    lastBegin_ = now;
    const uint64_t next = deadline_ + period_;
    // A slightly late start keeps the schedule, so lateness does not add up. With a period of
    // 16666 and a deadline of 5016666, a start at 5000200 gets 5016866 and one at 5050000 gets
    // 5066666.
    deadline_ = (deadline_ == 0 || now > next) ? now + period_ : std::min(next, now + period_);
    return elapsed;
}

void FramePacer::EndFrame() {
    const uint64_t now = clock_.now();
    // Ticks are unsigned, so subtracting past the deadline would wrap to a huge sleep.
    if (now < deadline_) {
        clock_.sleep(deadline_ - now);
    }
}

}  // namespace pawpair::engine
