#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/date_time_offset.h"

namespace pawpair {

// A span of time in ticks of 100 ns.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, engine::kTicksPerSecond>>;

// A cooldown on the wall clock that survives restarts. It does not tick: it keeps the instant the
// current cooldown started in the platform's key-value store, under FIRST_DAY followed by its key,
// and answers every question by comparing that instant with the platform's clock. Elapsed time is
// a difference of UTC instants, so a change of the local offset (summer time, a journey) moves
// nothing. A cooldown never has more left than its limit: a start found later than now (the
// clock set back, a corrupt instant) restarts it from now. Objects with the same key share one
// stored instant.
class TimeCountDown {
  public:
    static constexpr const char* FIRST_DAY = "FIRST_DAY_CD";
    // The stored instant's text form: the round-trip form of local time with its offset.
    static constexpr const char* FMT = "O";
    static constexpr int64_t ticks = engine::kTicksPerSecond;

    // Writes the initial start instant when the store has no readable one under the key.
    TimeCountDown(std::string key, int32_t secondsLimit, bool doneFirstTime);

    // Switches to another key, writing its initial start instant when it has none.
    void CreateKey(std::string key);
    const std::string& Key() const { return key_; }
    int32_t SecondsLimit() const { return secondsLimit_; }
    std::string TimeKey() const { return FIRST_DAY + key_; }
    bool HasKey() const;

    // The platform's clock.
    static engine::DateTimeOffset Now();
    // The stored start. One that is missing or does not read back (tampered with, written by
    // something else) is replaced by the initial start instant, with a warning; one later than
    // Now is replaced by Now.
    engine::DateTimeOffset FirstDay() const;
    // Seconds from FirstDay to Now, never negative.
    double TimeOffset() const;
    // A limit of 0 or less is always done.
    bool Done() const;
    // Zero when done; otherwise the limit less the whole seconds elapsed.
    TimeSpan Countdown() const;
    // The time left in the current period when periods of the limit are counted from FirstDay
    // over and over; zero for a limit of 0 or less.
    TimeSpan CountdownLoop() const;
    // Countdown as the player reads it: "9:05" below an hour, "2:00:00" from an hour on (hours
    // unbounded: "100:00:00"); no leading zero on the first field.
    std::string TimeShow() const;

    // A new cooldown starts now.
    void Reset();
    // Back to the state of a timer met for the first time.
    void Clear();
    void ClearAction();

    // Held for the owner; the timer never calls them.
    std::function<void()> OnCompleted;
    std::function<void()> OnTick;

  private:
    void SetFirstDay(engine::DateTimeOffset start) const;
    engine::DateTimeOffset InitialStart() const;
    // The ticks elapsed from FirstDay to Now.
    int64_t ElapsedTicks() const;
    void WriteInitialWhenUnreadable() const;

    std::string key_;
    int32_t secondsLimit_;
    bool doneFirstTime_;
};

}  // namespace pawpair
