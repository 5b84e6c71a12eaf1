#include "engine/platform/wall_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/platform/wall_clock_test_support.h"

namespace pawpair::engine {
namespace {

// Sets the process's time zone for as long as it lives.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            previous_ = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> previous_;
};

TEST(WallClock, TheSystemClockGivesTheUtcInstantAndTheLocalOffset) {
    struct Case {
        const char* zone;  // POSIX form: the offset is counted west of Greenwich
        int32_t offsetMinutes;
    };
    for (const Case& c : {Case{"UTC0", 0}, Case{"NPT-05:45", 345}, Case{"NST03:30", -210}}) {
        ScopedTimeZone zone{c.zone};
        const auto before = std::chrono::system_clock::now();
        const DateTimeOffset now = WallClock::Now();
        const auto after = std::chrono::system_clock::now();
        EXPECT_EQ(now.offsetMinutes, c.offsetMinutes) << c.zone;
        const auto unixTicks = [](std::chrono::system_clock::time_point t) {
            return 621'355'968'000'000'000 +
                   std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch())
                           .count() *
                       10;
        };
        EXPECT_GE(now.utcTicks, unixTicks(before) - 10);
        EXPECT_LE(now.utcTicks, unixTicks(after) + 10);
    }
}

TEST(WallClock, AFakeClockStandsInUntilItGoes) {
    const DateTimeOffset christmas = *ParseRoundTrip("2026-12-24T19:00:00.0000000+01:00");
    {
        testing::FakeWallClock clock{christmas};
        EXPECT_EQ(WallClock::Now(), christmas);
        clock.AdvanceSeconds(1.5);
        EXPECT_EQ(FormatRoundTrip(WallClock::Now()), "2026-12-24T19:00:01.5000000+01:00");
        {
            testing::FakeWallClock inner{{0, 0}};
            EXPECT_EQ(WallClock::Now().utcTicks, 0);
        }
        clock.AdvanceSeconds(-90);
        EXPECT_EQ(FormatRoundTrip(WallClock::Now()), "2026-12-24T18:58:31.5000000+01:00");
    }
    EXPECT_NE(WallClock::Now(), christmas);
}

}  // namespace
}  // namespace pawpair::engine
