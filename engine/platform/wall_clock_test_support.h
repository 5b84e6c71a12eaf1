#pragma once

#include <cmath>

#include "engine/platform/wall_clock.h"

namespace pawpair::testing {

// A wall clock that stands still until told to move, installed for as long as it lives.
class FakeWallClock final : public engine::ClockSource {
  public:
    explicit FakeWallClock(engine::DateTimeOffset now)
        : now_{now}, replaced_{engine::WallClock::SetSource(this)} {}
    ~FakeWallClock() override { engine::WallClock::SetSource(replaced_); }
    FakeWallClock(const FakeWallClock&) = delete;
    FakeWallClock& operator=(const FakeWallClock&) = delete;

    engine::DateTimeOffset Now() const override { return now_; }
    void Set(engine::DateTimeOffset now) { now_ = now; }
    // Negative seconds set the clock back, as a user can.
    void AdvanceSeconds(double seconds) {
        now_.utcTicks += std::llround(seconds * static_cast<double>(engine::kTicksPerSecond));
    }

  private:
    engine::DateTimeOffset now_;
    const engine::ClockSource* replaced_;
};

}  // namespace pawpair::testing
