#pragma once

#include <cstdint>

namespace pawpair::engine {

// Holds a window's frames to a target rate: each frame ends on its deadline, one period after the
// last, asleep until then (never spinning, so that a window that waits costs next to nothing; the
// system's timer slack, tens of microseconds, is the lateness). A frame that overran starts the
// schedule again rather than rushing the frames after it.
class FramePacer {
  public:
    FramePacer();

    // Seconds since the previous call (the first call: one period).
    double BeginFrame(int framesPerSecond);
    // Waits for the end of the current frame's period.
    void EndFrame();

  private:
    uint64_t frequency_;
    uint64_t lastBegin_ = 0;
    uint64_t deadline_ = 0;
    uint64_t period_ = 0;
};

}  // namespace pawpair::engine
