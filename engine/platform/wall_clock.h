#pragma once

#include "engine/platform/date_time_offset.h"

namespace pawpair::engine {

// Where the wall clock takes the time from.
class ClockSource {
  public:
    virtual ~ClockSource() = default;
    virtual DateTimeOffset Now() const = 0;
};

// The date and time of the world outside the game, for what must last across runs of the app
// (cooldowns). Unlike the frame clock (Time) it jumps when the user sets the system clock.
class WallClock {
  public:
    // The current instant with the local offset from UTC in force now.
    static DateTimeOffset Now();
    // Reads `source` instead of the system clock from now on (null: the system clock again) and
    // returns the source it replaces. The source must outlive its use; tests install one before
    // anything reads the clock.
    static const ClockSource* SetSource(const ClockSource* source);
};

}  // namespace pawpair::engine
