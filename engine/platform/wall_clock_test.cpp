/*
 * Checks that WallClock::Now gives the UTC instant with the local offset, and that a Platform
 * without its own Now gives the same. Both tests set a zone for the whole process through
 * ScopedTimeZone, which puts the old one back at the end of the scope. As the clock runs on during
 * a test, instants are held between readings taken before and after.
 */
#include "engine/platform/wall_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/web_skip_test_support.h"
#include "engine/platform/platform.h"

namespace pawpair::engine {
namespace {

// Sets the process's time zone for as long as it lives.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        // The value is copied because setenv may invalidate the pointer getenv returned. An empty
        // optional records that TZ was unset, so the destructor removes it rather than setting it
        // to an empty string.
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
    PAWPAIR_SKIP_ON_WEB("time zones set by TZ");
    struct Case {
        const char* zone;  // POSIX form: the offset is counted west of Greenwich
        int32_t offsetMinutes;
    };
    // The signs flip: "NPT-05:45" lies east, 5 * 60 + 45 = 345 minutes, and "NST03:30" west, -(3 *
    // 60 + 30) = -210.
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
        // Ten ticks are one microsecond here, which leaves room for rounding in the conversion.
        EXPECT_GE(now.utcTicks, unixTicks(before) - 10);
        EXPECT_LE(now.utcTicks, unixTicks(after) + 10);
    }
}

TEST(WallClock, APlatformReadsTheSystemClockUnlessItKnowsBetter) {
    PAWPAIR_SKIP_ON_WEB("time zones set by TZ");
    // Overrides just the pure virtuals, so Now stays the base class's default.
    struct Bare final : Platform {
        void OpenUrl(const std::string&) override {}
        void ShareText(const std::string&) override {}
        void Vibrate(int) override {}
        bool IsNetworkReachable() const override { return false; }
        ShadowQuality GetShadowQuality() const override { return ShadowQuality::All; }
        void SetShadowQuality(ShadowQuality) override {}
    };
    ScopedTimeZone zone{"NPT-05:45"};
    const int64_t before = WallClock::Now().utcTicks;
    const DateTimeOffset now = Bare{}.Now();
    EXPECT_EQ(now.offsetMinutes, 345);
    EXPECT_GE(now.utcTicks, before);
    EXPECT_LE(now.utcTicks, WallClock::Now().utcTicks);
}

}  // namespace
}  // namespace pawpair::engine
