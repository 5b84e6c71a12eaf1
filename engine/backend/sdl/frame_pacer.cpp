/*
 * Spaces frames with SDL's performance counter. BeginFrame measures the time since the last begin
 * and sets the deadline that EndFrame sleeps to, so the two are called in turn, once per frame.
 */
#include "engine/backend/sdl/frame_pacer.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

namespace pawpair::engine {

FramePacer::FramePacer() : frequency_{SDL_GetPerformanceFrequency()} {}

double FramePacer::BeginFrame(int framesPerSecond) {
    const uint64_t now = SDL_GetPerformanceCounter();
    // A rate of zero or less counts as 60, which also avoids dividing by zero.
    period_ = frequency_ / static_cast<uint64_t>(framesPerSecond > 0 ? framesPerSecond : 60);
    const auto frequency = static_cast<double>(frequency_);
    const double elapsed = lastBegin_ == 0 ? static_cast<double>(period_) / frequency
                                           : static_cast<double>(now - lastBegin_) / frequency;
    lastBegin_ = now;
    // Counting from the old deadline keeps small delays from adding up. With a period of 16 and a
    // deadline of 100, a begin at 110 gets 116, but one at 120 gets 136.
    deadline_ = (deadline_ == 0 || now > deadline_ + period_) ? now + period_ : deadline_ + period_;
    return elapsed;
}

void FramePacer::EndFrame() {
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now < deadline_) {
        const double seconds =
            static_cast<double>(deadline_ - now) / static_cast<double>(frequency_);
        std::this_thread::sleep_for(std::chrono::duration<double>{seconds});
    }
}

}  // namespace pawpair::engine
