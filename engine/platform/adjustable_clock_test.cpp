/*
 * Steps a clock through time and compares its formatted reading after each change. The first test
 * feeds it seconds from a captured local variable, so nothing depends on real time; the second
 * shifts the system clock and allows for the time between two reads.
 */
#include "engine/platform/adjustable_clock.h"
#include "engine/platform/wall_clock.h"

#include <gtest/gtest.h>

namespace pawpair::engine {
namespace {

DateTimeOffset At(const char* text) {
    return *ParseRoundTrip(text);
}

TEST(AdjustableClock, AStartedClockMovesWithItsSecondsAndWithEverySetAndMove) {
    double seconds = 12.5;
    AdjustableClock clock{At("2026-12-24T18:00:00.0000000+01:00"), [&seconds] { return seconds; }};
    EXPECT_EQ(FormatRoundTrip(clock.Now()), "2026-12-24T18:00:00.0000000+01:00");
    // A sixtieth of a second is 166666.67 ticks, which reads as .0166667 after rounding. Only the
    // growth from the initial 12.5 counts.
    seconds += 1.0 / 60;
    EXPECT_EQ(FormatRoundTrip(clock.Now()), "2026-12-24T18:00:00.0166667+01:00");
    clock.Move(600);
    EXPECT_EQ(FormatRoundTrip(clock.Now()), "2026-12-24T18:10:00.0166667+01:00");
    clock.Move(-3600);
    EXPECT_EQ(FormatRoundTrip(clock.Now()), "2026-12-24T17:10:00.0166667+01:00");
    // A new zone: the instant and the offset given, then on with the seconds.
    clock.Set(At("2026-12-24T12:00:00.0000000-05:00"));
    seconds += 2;
    EXPECT_EQ(FormatRoundTrip(clock.Now()), "2026-12-24T12:00:02.0000000-05:00");
    // Never past the calendar's ends, however far it is moved.
    clock.Move(-1e13);
    // The lower end is set by local time: at -05:00 this is 05:00 UTC. The upper end is set by
    // UTC, whose last tick is 18:59:59.9999999 local.
    EXPECT_EQ(FormatRoundTrip(clock.Now()), "0001-01-01T00:00:00.0000000-05:00");
    clock.Move(1e14);
    EXPECT_EQ(FormatRoundTrip(clock.Now()), "9999-12-31T18:59:59.9999999-05:00");
}

TEST(AdjustableClock, TheSystemClockShiftedStaysWithinASecondOfTheShift) {
    AdjustableClock clock;
    const int64_t system = WallClock::Now().utcTicks;
    clock.Move(3600);
    const int64_t shifted = clock.Now().utcTicks - system;
    EXPECT_GE(shifted, 3600 * kTicksPerSecond);
    EXPECT_LT(shifted, 3601 * kTicksPerSecond);
}

}  // namespace
}  // namespace pawpair::engine
