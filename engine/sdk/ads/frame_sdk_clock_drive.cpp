/*
 * Feeds a world's unscaled time to an SDK clock through a system, which the destructor removes
 * because its callback refers to both objects.
 */
#include "engine/sdk/ads/frame_sdk_clock_drive.h"

#include "engine/sdk/ads/sdk_clock.h"

namespace pawpair::engine {

FrameSdkClockDrive::FrameSdkClockDrive(World& world, FrameSdkClock& clock) : world_{world} {
    clock.AdvanceTo(world.clock().unscaledTime);
    system_ = world.AddSystem(FramePhase::Input,
                              [&world, &clock] { clock.AdvanceTo(world.clock().unscaledTime); });
}

FrameSdkClockDrive::~FrameSdkClockDrive() {
    world_.RemoveSystem(system_);
}

}  // namespace pawpair::engine
