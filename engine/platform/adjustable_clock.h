#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/platform/date_time_offset.h"

namespace pawpair::engine {

// A wall clock that can be set and moved, as a user sets a phone's clock: the system clock, or an
// instant that moves on only with a given source of seconds (a headless run's frames, so that a
// run replays exactly), either of them shifted by every Set and Move since. Reads stay within
// the instants that can be written with their local offset.
class AdjustableClock {
  public:
    // The system clock.
    AdjustableClock() = default;
    // Reads `start` now and moves on as `seconds` does.
    AdjustableClock(DateTimeOffset start, std::function<double()> seconds);

    DateTimeOffset Now() const;
    // Jumps on by `seconds`; back when negative.
    void Move(double seconds);
    // Reads `instant` from now on, and keeps its offset from UTC (a move to another zone).
    void Set(DateTimeOffset instant);

  private:
    // What the clock reads before any Set or Move.
    DateTimeOffset Unshifted() const;

    std::function<double()> seconds_;  // empty: the system clock
    DateTimeOffset start_;
    double startSeconds_ = 0;
    int64_t shiftTicks_ = 0;
    std::optional<int32_t> offsetMinutes_;
};

}  // namespace pawpair::engine
