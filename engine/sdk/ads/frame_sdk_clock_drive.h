#pragma once

#include "engine/core/world.h"

namespace pawpair::engine {

class FrameSdkClock;

// Moves a frame-driven SDK clock with a world's frames: to the world's unscaled time at once, and
// again in every frame's Input phase. Whatever the SDK has due by a frame's time it reports in
// that frame, before the MainThread phase, so game code subscribed through DeliverOnMainThread
// hears it in the same frame. Unscaled, so that a video runs while the game is paused. Declare it
// after the world and the clock: it stops driving when destroyed.
class FrameSdkClockDrive {
  public:
    FrameSdkClockDrive(World& world, FrameSdkClock& clock);
    ~FrameSdkClockDrive();
    FrameSdkClockDrive(const FrameSdkClockDrive&) = delete;
    FrameSdkClockDrive& operator=(const FrameSdkClockDrive&) = delete;

  private:
    World& world_;
    World::SystemId system_;
};

}  // namespace pawpair::engine
