#pragma once

#include "engine/core/world.h"

namespace pawpair::engine {

// Runs a World without a screen: every frame lasts the same fixed time, so that timings in seconds
// and in frames are exact and repeatable. Tests, bots and offscreen renders drive the game with it.
class HeadlessDriver {
  public:
    static constexpr float kDefaultFrameSeconds = 1.0f / 60.0f;

    explicit HeadlessDriver(float frameSeconds = kDefaultFrameSeconds);

    World& world() { return world_; }
    float frameSeconds() const { return frameSeconds_; }

    // Runs one frame; after a frame in which the application asked to quit, delivers
    // OnApplicationQuit and stops running frames.
    void Step();
    // Runs up to `frames` frames; returns how many ran (fewer once quit).
    int RunFrames(int frames);
    // Runs the frames that fill `seconds` of unscaled time (rounded to the nearest frame).
    int RunSeconds(double seconds);
    bool hasQuit() const { return quit_; }

    // What the platform reports when the app goes to the background, comes back, or is closed.
    void Pause();
    void Resume();
    void Quit();

  private:
    World world_;
    float frameSeconds_;
    bool quit_ = false;
};

}  // namespace pawpair::engine
