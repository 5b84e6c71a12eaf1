/*
 * Drives the cooldown with a clock the tests set by hand, so that every expected time is exact.
 * The fixture's tests move that clock or overwrite the stored start, then ask the timer, which
 * works out its answer from the store and the clock on every call. The last test uses a real store
 * file and a new world for each run, to show that the start instant alone carries a cooldown over
 * a restart.
 */
#include "game/common/timers/time_count_down.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/services/run_services.h"
#include "engine/store/key_value_store.h"
#include "game/common/game_services_test_support.h"

namespace pawpair {
namespace {

using engine::DateTimeOffset;
using engine::kTicksPerSecond;
using std::chrono::seconds;

constexpr int32_t kTenMinutes = 600;
// The timer's prefix and key joined with nothing between them, written out in full so that a
// change to either the prefix or the joining fails here.
constexpr const char* kStoredKey = "FIRST_DAY_CDWHEEL_COUNT_DOWN";

class TimeCountDownTest : public ::testing::Test {
  protected:
    void Advance(double secondsOn) {
        // Only the UTC instant moves and the local offset stays. A negative argument sets the
        // clock back.
        services.platform.now.utcTicks += static_cast<int64_t>(secondsOn * kTicksPerSecond);
    }
    std::string Stored() const { return services.store->GetString(kStoredKey); }

    testing::TestGameServices services;
};

TEST_F(TimeCountDownTest, ANewKeyIsWrittenOnceAndStartsDoneOrFull) {
    {
        TimeCountDown timer{"WHEEL_COUNT_DOWN", kTenMinutes, true};
        EXPECT_EQ(timer.TimeKey(), kStoredKey);
        EXPECT_TRUE(timer.HasKey());
        EXPECT_TRUE(timer.Done());
        EXPECT_EQ(timer.TimeShow(), "0:00");
        // With doneFirstTime the start is written one limit back: 600 s before the clock's 18:00
        // is 17:50. Elapsed time then equals the limit, which counts as done.
        EXPECT_EQ(Stored(), "2026-12-24T17:50:00.0000000+01:00");
    }
    // A later object on the key never overwrites it, whatever its own first-time rule.
    Advance(30);
    TimeCountDown again{"WHEEL_COUNT_DOWN", kTenMinutes, false};
    EXPECT_EQ(Stored(), "2026-12-24T17:50:00.0000000+01:00");
    EXPECT_TRUE(again.Done());

    TimeCountDown fresh{"OTHER", kTenMinutes, false};
    EXPECT_FALSE(fresh.Done());
    EXPECT_EQ(fresh.TimeShow(), "10:00");
    // Elapsed time is cut to whole seconds: 0.999 s counts as 0 and leaves 600, and the next
    // millisecond makes it 1 and leaves 599.
    Advance(0.999);
    EXPECT_EQ(fresh.TimeShow(), "10:00");
    Advance(0.001);
    EXPECT_EQ(fresh.TimeShow(), "9:59");
}

TEST_F(TimeCountDownTest, ResetStartsAFullCooldownSeenByEveryObjectOnTheKey) {
    TimeCountDown button{"WHEEL_COUNT_DOWN", kTenMinutes, true};
    TimeCountDown other{"WHEEL_COUNT_DOWN", kTenMinutes, true};
    // Only the stored start changes. The other object sees it because it holds no copy and reads
    // the store at each question.
    button.Reset();
    EXPECT_FALSE(other.Done());
    EXPECT_EQ(other.Countdown(), seconds{600});
    // One tick of 100 ns short of the limit: 599 whole seconds have passed, so 1 is left and the
    // display does not reach "0:00" before the timer is done.
    Advance(599.9999999);
    EXPECT_FALSE(other.Done());
    EXPECT_EQ(other.TimeShow(), "0:01");
    Advance(0.0000001);
    EXPECT_TRUE(other.Done());
    EXPECT_EQ(other.Countdown(), TimeSpan::zero());

    // Clear follows the first-time rule of the object it is called on; here that is true, so the
    // shared start goes back a full limit.
    other.Clear();
    EXPECT_TRUE(button.Done());
    button.Reset();
    button.ClearAction();
    EXPECT_FALSE(button.OnCompleted || button.OnTick);
}

// One form for every length: no leading zero on the first field, two digits on the others.
TEST_F(TimeCountDownTest, ShowsMinutesBelowAnHourAndHoursFromThere) {
    TimeCountDown timer{"LONG", 2 * 3600, false};
    EXPECT_EQ(timer.TimeShow(), "2:00:00");
    // 3007 s have passed, and 7200 - 3007 = 4193 s is 1:09:53. The next steps leave 3600, 3599,
    // 305 and 9 s, on both sides of the change of form at an hour.
    Advance(50 * 60 + 7);
    EXPECT_EQ(timer.TimeShow(), "1:09:53");
    Advance(9 * 60 + 53);
    EXPECT_EQ(timer.TimeShow(), "1:00:00");
    Advance(1);
    EXPECT_EQ(timer.TimeShow(), "59:59");
    Advance(3599 - 5 * 60 - 5);
    EXPECT_EQ(timer.TimeShow(), "5:05");
    Advance(5 * 60 + 5 - 9);
    EXPECT_EQ(timer.TimeShow(), "0:09");

    TimeCountDown days{"DAYS", 100 * 3600, false};
    EXPECT_EQ(days.TimeShow(), "100:00:00");
}

// Elapsed time is a difference of instants: a change of the local offset alone changes nothing.
TEST_F(TimeCountDownTest, ACooldownFollowsTheInstantsNotTheLocalTime) {
    TimeCountDown timer{"WHEEL_COUNT_DOWN", kTenMinutes, true};
    // The first-time rule leaves the timer done, so Reset is needed to have a running cooldown to
    // measure.
    timer.Reset();
    Advance(100);
    services.platform.now.offsetMinutes = 120;  // summer time, or a journey east
    EXPECT_EQ(timer.Countdown(), seconds{500});
    services.platform.now.offsetMinutes = -300;
    EXPECT_EQ(timer.Countdown(), seconds{500});
}

// A start later than now would lock the cooldown for as long as it lies ahead: it starts again
// from now, never with more than its limit left, and then counts down as any other.
TEST_F(TimeCountDownTest, AStartAheadOfTheClockRestartsTheCooldownFromNow) {
    struct Case {
        const char* name;
        double setBack;      // seconds the clock goes back
        const char* stored;  // or the start found in the store
    };
    const Case cases[] = {
        {"the clock set back 90 s", 90, nullptr},
        {"the clock set back an hour", 3600, nullptr},
        {"a start at the calendar's end", 0, "9999-12-31T23:59:59.9999999+00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimeCountDown timer{"WHEEL_COUNT_DOWN", kTenMinutes, true};
        timer.Reset();
        // The first case moves the clock by 30 - 90 = -60 s, to a minute before the start just
        // written. In the last case the clock goes on 30 s and the stored start is replaced
        // instead.
        Advance(30 - c.setBack);
        if (c.stored != nullptr) {
            services.store->SetString(kStoredKey, c.stored);
        }
        engine::ScopedLogCapture log;
        // This first question finds the start ahead of the clock and writes it back as now. The
        // questions after it read a start equal to now, which is accepted, hence the single log
        // line expected below.
        EXPECT_FALSE(timer.Done());
        EXPECT_EQ(timer.Countdown(), seconds{kTenMinutes});
        EXPECT_EQ(timer.TimeShow(), "10:00");
        EXPECT_DOUBLE_EQ(timer.TimeOffset(), 0);
        EXPECT_EQ(engine::ParseRoundTrip(Stored())->utcTicks, services.platform.now.utcTicks);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Information);
        EXPECT_TRUE(log.Lines()[0].message.starts_with(std::string{"TimeCountDown::FirstDay : "} +
                                                       kStoredKey + " starts at "))
            << log.Lines()[0].message;
        // With nothing elapsed the remainder is 0, and the loop shows a full period, not zero.
        EXPECT_EQ(timer.CountdownLoop(), seconds{kTenMinutes});
        Advance(5);
        EXPECT_EQ(timer.TimeShow(), "9:55");
        Advance(595);
        EXPECT_TRUE(timer.Done());
    }
}

TEST_F(TimeCountDownTest, TheLoopCountsPeriodsFromTheStart) {
    TimeCountDown timer{"LOOP", kTenMinutes, false};
    Advance(1234.5);
    // 1234.5 s is two periods of 600 and 34.5 s more; the half second is cut off, leaving 566.
    EXPECT_EQ(timer.CountdownLoop(), seconds{600 - 34});
}

TEST_F(TimeCountDownTest, AStoredValueThatDoesNotReadBackIsTakenAsMissing) {
    struct Case {
        const char* name;
        std::function<void(engine::KeyValueStore&)> store;
    };
    const std::vector<Case> cases = {
        {"garbage", [](auto& s) { s.SetString(kStoredKey, "soon"); }},
        {"Z for the offset",
         [](auto& s) { s.SetString(kStoredKey, "2026-12-24T17:00:00.0000000Z"); }},
        {"three fraction digits",
         [](auto& s) { s.SetString(kStoredKey, "2026-12-24T17:00:00.000+01:00"); }},
        {"an integer", [](auto& s) { s.SetInt(kStoredKey, 1766595600); }},
        {"empty text", [](auto& s) { s.SetString(kStoredKey, ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool doneFirstTime : {true, false}) {
            // Written again for each first-time rule, because constructing the timer replaces the
            // bad value with a readable start that the second pass would otherwise find.
            c.store(*services.store);
            engine::ScopedLogCapture log;
            TimeCountDown timer{"WHEEL_COUNT_DOWN", kTenMinutes, doneFirstTime};
            EXPECT_EQ(timer.Done(), doneFirstTime);
            EXPECT_EQ(timer.TimeShow(), doneFirstTime ? "0:00" : "10:00");
            // The constructor gives the one warning and repairs the entry, so Done and TimeShow
            // add none.
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
            EXPECT_NE(log.Lines()[0].message.find(kStoredKey), std::string::npos);
            EXPECT_TRUE(engine::ParseRoundTrip(Stored()).has_value()) << Stored();
        }
    }
}

TEST_F(TimeCountDownTest, NoLimitAndTheEdgesOfTheCalendarNeitherFailNorOverflow) {
    for (const int32_t limit : {0, -5}) {
        // The limit is part of the key, so the two timers do not share a stored start.
        TimeCountDown timer{"NONE" + std::to_string(limit), limit, false};
        EXPECT_TRUE(timer.Done());
        EXPECT_EQ(timer.Countdown(), TimeSpan::zero());
        // A limit of 0 must return before the remainder is taken, which would divide by zero.
        EXPECT_EQ(timer.CountdownLoop(), TimeSpan::zero());
        EXPECT_EQ(timer.TimeShow(), "0:00");
    }
    // The clock at the calendar's first instant: "a cooldown ago" is clamped to it.
    services.platform.now = *engine::ParseRoundTrip("0001-01-01T00:00:00.0000000+00:00");
    TimeCountDown first{"FIRST", kTenMinutes, true};
    EXPECT_EQ(services.store->GetString("FIRST_DAY_CDFIRST"), "0001-01-01T00:00:00.0000000+00:00");
    // Although doneFirstTime is true, the clamped start equals now, so no time has elapsed and the
    // full limit is left.
    EXPECT_FALSE(first.Done());
    // And at its last, with a start at the first: done, nothing overflows.
    services.platform.now = *engine::ParseRoundTrip("9999-12-31T23:59:59.9999999+00:00");
    EXPECT_TRUE(first.Done());
    // The calendar's whole span is about 3.15e11 seconds.
    EXPECT_GT(first.TimeOffset(), 3e11);
    // Back at the first with a start at the last: the cooldown starts again from there.
    first.Reset();
    services.platform.now = *engine::ParseRoundTrip("0001-01-01T00:00:00.0000000+00:00");
    EXPECT_FALSE(first.Done());
    EXPECT_EQ(first.TimeShow(), "10:00");
}

// What a restart sees: another world on the same store file.
TEST(TimeCountDownRestart, ANewWorldOnTheSameStorePicksUpTheCooldown) {
    // The process id keeps test runs going on at the same time out of each other's store file.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pawpair-timer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const DateTimeOffset start = *engine::ParseRoundTrip("2026-12-24T18:00:00.0000000+01:00");
    // Each call builds its own driver, world and store and drops them on return, so only the file
    // links one run to the next.
    auto run = [&](double secondsLater, bool reset) {
        engine::HeadlessDriver driver;
        auto& services = driver.world().Service<engine::RunServices>();
        services.Install(engine::KeyValueStore::Open(folder / "prefs.sqlite"));
        auto& platform = services.Install(std::make_unique<testing::FakePlatform>());
        platform.now = start;
        platform.now.utcTicks += static_cast<int64_t>(secondsLater * kTicksPerSecond);
        // The constructor already reads the store and, through it, compares with the clock, so
        // both are installed before this point.
        TimeCountDown timer{"WHEEL_COUNT_DOWN", kTenMinutes, true};
        if (reset) {
            timer.Reset();
        }
        return timer.TimeShow();
    };
    EXPECT_EQ(run(0, true), "10:00");
    // 600 - 61 = 539 s, shown as 8:59. The start written by the first run is used, since
    // doneFirstTime applies only when no readable start is found.
    EXPECT_EQ(run(61, false), "8:59");
    EXPECT_EQ(run(600, false), "0:00");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace pawpair
