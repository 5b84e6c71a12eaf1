#include "game/common/timers/time_count_down.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "engine/platform/platform.h"
#include "engine/store/key_value_store.h"
#include "game/common/game_services.h"
#include "game/common/report.h"

namespace pawpair {
namespace {

// `utcTicks` moved into the range in which both the instant and its local time can be written.
engine::DateTimeOffset Writable(int64_t utcTicks, int32_t offsetMinutes) {
    const int64_t offset = int64_t{offsetMinutes} * engine::kTicksPerMinute;
    const int64_t lowest = std::max<int64_t>(0, -offset);
    const int64_t highest = std::min(engine::kMaxTicks, engine::kMaxTicks - offset);
    return {std::clamp(utcTicks, lowest, highest), offsetMinutes};
}

}  // namespace

TimeCountDown::TimeCountDown(std::string key, int32_t secondsLimit, bool doneFirstTime)
    : key_{std::move(key)}, secondsLimit_{secondsLimit}, doneFirstTime_{doneFirstTime} {
    WriteInitialWhenUnreadable();
}

void TimeCountDown::CreateKey(std::string key) {
    key_ = std::move(key);
    WriteInitialWhenUnreadable();
}

bool TimeCountDown::HasKey() const {
    return GameServices::store().HasKey(TimeKey());
}

engine::DateTimeOffset TimeCountDown::Now() {
    return GameServices::platform().Now();
}

void TimeCountDown::WriteInitialWhenUnreadable() const {
    (void)FirstDay();
}

engine::DateTimeOffset TimeCountDown::FirstDay() const {
    const std::string key = TimeKey();
    engine::KeyValueStore& store = GameServices::store();
    const bool stored = store.HasKey(key);
    const std::string text = stored ? store.GetString(key) : std::string{};
    if (std::optional<engine::DateTimeOffset> start = engine::ParseRoundTrip(text)) {
        const engine::DateTimeOffset now = Now();
        if (start->utcTicks <= now.utcTicks) {
            return *start;
        }
        // A start ahead of the clock (the clock set back, a corrupt instant) would lock the
        // cooldown for as long as it lies ahead: the cooldown starts again from now instead.
        Report::Info("TimeCountDown::FirstDay", key + " starts at " + text +
                                                    ", after the clock's now, so the cooldown "
                                                    "starts again from now");
        SetFirstDay(now);
        return now;
    }
    // Only this class writes the entry: anything else there would read as "now" for ever and
    // lock the cooldown, so it is taken as missing.
    if (stored) {
        Report::Warning("TimeCountDown::FirstDay",
                        key + " holds no readable start instant, so the cooldown starts afresh");
    }
    const engine::DateTimeOffset start = InitialStart();
    SetFirstDay(start);
    return start;
}

void TimeCountDown::SetFirstDay(engine::DateTimeOffset start) const {
    GameServices::store().SetString(TimeKey(), engine::FormatRoundTrip(start));
}

engine::DateTimeOffset TimeCountDown::InitialStart() const {
    const engine::DateTimeOffset now = Now();
    const int64_t back = doneFirstTime_ ? int64_t{secondsLimit_} * ticks : 0;
    return Writable(now.utcTicks - back, now.offsetMinutes);
}

int64_t TimeCountDown::ElapsedTicks() const {
    return Now().utcTicks - FirstDay().utcTicks;
}

double TimeCountDown::TimeOffset() const {
    return static_cast<double>(ElapsedTicks()) / static_cast<double>(ticks);
}

bool TimeCountDown::Done() const {
    return secondsLimit_ <= 0 || ElapsedTicks() >= int64_t{secondsLimit_} * ticks;
}

TimeSpan TimeCountDown::Countdown() const {
    const int64_t elapsed = ElapsedTicks();
    if (secondsLimit_ <= 0 || elapsed >= int64_t{secondsLimit_} * ticks) {
        return TimeSpan::zero();
    }
    // Whole seconds, truncated towards zero: the display moves on as each full second passes.
    return TimeSpan{(int64_t{secondsLimit_} - elapsed / ticks) * ticks};
}

TimeSpan TimeCountDown::CountdownLoop() const {
    if (secondsLimit_ <= 0) {
        return TimeSpan::zero();
    }
    const int64_t limit = int64_t{secondsLimit_} * ticks;
    const int64_t remainder = ElapsedTicks() % limit;
    return TimeSpan{limit - remainder / ticks * ticks};
}

std::string TimeCountDown::TimeShow() const {
    const int64_t seconds = Countdown().count() / ticks;
    char text[32];
    if (seconds < 3600) {
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    } else {
        std::snprintf(
            text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
            static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    }
    return text;
}

void TimeCountDown::Reset() {
    SetFirstDay(Now());
}

void TimeCountDown::Clear() {
    SetFirstDay(InitialStart());
}

void TimeCountDown::ClearAction() {
    OnCompleted = nullptr;
    OnTick = nullptr;
}

}  // namespace pawpair
