#pragma once

#include <cstdint>
#include <functional>

namespace pawpair::engine {

// What a pacer reads the time from and sleeps on, in ticks of `frequency` a second.
struct PacerClock {
    uint64_t frequency = 1;
    std::function<uint64_t()> now;
    std::function<void(uint64_t ticks)> sleep;
};

// SDL's performance counter, and a sleep of the thread.
PacerClock SystemPacerClock();

// Holds a window's frames to a target rate: each frame ends on its deadline, one period after the
// last, asleep until then (never spinning, so that a window that waits costs next to nothing; the
// system's timer slack, tens of microseconds, is the lateness). A frame that overran starts the
// schedule again rather than rushing the frames after it, and frames run without waiting (a
// script's) never carry the deadline past one period from now: the wait after them is at most
// one frame.
class FramePacer {
  public:
    explicit FramePacer(PacerClock clock = SystemPacerClock());

    // Seconds since the previous call (the first call: one period).
    double BeginFrame(int framesPerSecond);
    // Waits for the end of the current frame's period.
    void EndFrame();

  private:
    PacerClock clock_;
    uint64_t lastBegin_ = 0;
    uint64_t deadline_ = 0;
    uint64_t period_ = 0;
};

}  // namespace pawpair::engine
