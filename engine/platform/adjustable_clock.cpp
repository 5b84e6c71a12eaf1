/*
 * Reads time as an unshifted base plus a stored tick shift, with an optional fixed UTC offset. Now
 * adds these at each read, so the clock keeps running after a change, while Move and Set rewrite
 * only the stored values, measured against a fresh base reading.
 */
#include "engine/platform/adjustable_clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/wall_clock.h"

namespace pawpair::engine {
namespace {

int64_t TicksOf(double seconds) {
    const double ticks = std::round(seconds * static_cast<double>(kTicksPerSecond));
    const auto limit = static_cast<double>(kMaxTicks);
    return static_cast<int64_t>(std::clamp(ticks, -limit, limit));
}

}  // namespace

// startSeconds_ calls the member seconds_, since the parameter has been moved from, and so relies
// on seconds_ being declared before it.
AdjustableClock::AdjustableClock(DateTimeOffset start, std::function<double()> seconds)
    : seconds_{std::move(seconds)}, start_{start}, startSeconds_{seconds_()} {}

DateTimeOffset AdjustableClock::Unshifted() const {
    if (!seconds_) {
        return WallClock::Now();
    }
    return {start_.utcTicks + TicksOf(seconds_() - startSeconds_), start_.offsetMinutes};
}

DateTimeOffset AdjustableClock::Now() const {
    const DateTimeOffset unshifted = Unshifted();
    const int32_t offset = offsetMinutes_.value_or(unshifted.offsetMinutes);
    const int64_t offsetTicks = int64_t{offset} * kTicksPerMinute;
    // With an offset of -60 the lowest UTC reading is one hour after tick 0, which keeps local
    // time from going negative.
    const int64_t lowest = std::max<int64_t>(0, -offsetTicks);
    const int64_t highest = std::min(kMaxTicks, kMaxTicks - offsetTicks);
    // Both within the calendar, so the sum cannot overflow.
    return {std::clamp(unshifted.utcTicks + shiftTicks_, lowest, highest), offset};
}

void AdjustableClock::Move(double seconds) {
    // Starting from the clamped reading drops any shift beyond the calendar's end, so a move back
    // takes effect at once.
    const DateTimeOffset now = Now();
    shiftTicks_ = now.utcTicks - Unshifted().utcTicks;
    shiftTicks_ = std::clamp(shiftTicks_ + TicksOf(seconds), -kMaxTicks, kMaxTicks);
}

void AdjustableClock::Set(DateTimeOffset instant) {
    shiftTicks_ = instant.utcTicks - Unshifted().utcTicks;
    offsetMinutes_ = instant.offsetMinutes;
}

}  // namespace pawpair::engine
