#pragma once

#include "engine/platform/date_time_offset.h"

namespace pawpair::engine {

// The date and time of the world outside the game, read from the operating system, for what must
// last across runs of the app (cooldowns). Unlike the frame clock (Time) it jumps when the user
// sets the system clock. Game code asks the platform (Platform::Now), which tests replace.
class WallClock {
  public:
    // The current instant with the local offset from UTC in force now.
    static DateTimeOffset Now();
};

}  // namespace pawpair::engine
