#pragma once

#include <cstdint>

namespace pawpair::engine {

// The clock of the frame being run (or of the last one, between frames).
struct FrameClock {
    uint64_t frameCount = 0;
    double time = 0;  // seconds of game time since start: scaled deltas summed
    double unscaledTime = 0;
    float deltaTime = 0;  // seconds, scaled by timeScale
    float unscaledDeltaTime = 0;
    float timeScale = 1;
};

// Waits and tweens count a duration as done when the elapsed time is within this many seconds of
// it, so that a duration that is a whole number of fixed frames lasts exactly that many frames
// despite rounding in the sums.
inline constexpr double kTimeTolerance = 1e-5;
inline bool HasElapsed(double elapsed, double duration) {
    return elapsed + kTimeTolerance >= duration;
}

// The current world's clock, for game code.
class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    // Negative scales are taken as 0 (time stands still).
    static void SetTimeScale(float scale);
    static double time();
    static double unscaledTime();
    static uint64_t frameCount();
};

}  // namespace pawpair::engine
