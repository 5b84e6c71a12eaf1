/*
 * Converts between an instant with its UTC offset and a fixed-width text of 33 characters. Both
 * directions go through local ticks: formatting splits them into whole days since year 1 and a
 * time of day, parsing rebuilds them and subtracts the offset to get UTC. Formatting only asserts
 * its ranges, while parsing checks its input and returns none for text it does not accept.
 */
#include "engine/platform/date_time_offset.h"

#include <cassert>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace pawpair::engine {
namespace {

using namespace std::chrono;

constexpr int64_t kTicksPerDay = 24 * 60 * kTicksPerMinute;
constexpr sys_days kFirstDay = year{1} / January / 1;
// Ties kMaxTicks to the calendar: 3,652,059 days of 864,000,000,000 ticks each, less one.
static_assert((sys_days{year{10000} / January / 1} - kFirstDay).count() * kTicksPerDay - 1 ==
              kMaxTicks);

// "yyyy-MM-ddTHH:mm:ss.fffffff+HH:MM"
constexpr size_t kLength = 33;

bool InRange(int64_t ticks) {
    return ticks >= 0 && ticks <= kMaxTicks;
}

// The `count` decimal digits at `at`, or -1 when any of them is not a digit.
int64_t Digits(std::string_view text, size_t at, size_t count) {
    // There is no bounds check here, so the caller must have checked the text's length first. A
    // parsed value is never negative, which leaves -1 free to mean failure.
    int64_t value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::string FormatRoundTrip(DateTimeOffset value) {
    assert(InRange(value.utcTicks) && InRange(value.localTicks()) &&
           std::abs(value.offsetMinutes) <= kMaxOffsetMinutes);
    const int64_t local = value.localTicks();
    // Truncating division finds the right day only because local ticks are not negative; the
    // remainder is then the time of day.
    const year_month_day date{kFirstDay + days{local / kTicksPerDay}};
    const int64_t ofDay = local % kTicksPerDay;
    const int64_t seconds = ofDay / kTicksPerSecond;
    // The sign is printed apart from the magnitude, or an offset of -30 would lose it: its hours
    // are 0, yet the text must read "-00:30".
    const int32_t offset = std::abs(value.offsetMinutes);
    // Room for any int arguments, though valid values always take kLength characters.
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%07lld%c%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60),
                  static_cast<long long>(ofDay % kTicksPerSecond),
                  value.offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

std::optional<DateTimeOffset> ParseRoundTrip(std::string_view text) {
    if (text.size() != kLength) {
        return std::nullopt;
    }
    constexpr struct {
        size_t at;
        char separator;
    } kSeparators[] = {{4, '-'}, {7, '-'}, {10, 'T'}, {13, ':'}, {16, ':'}, {19, '.'}, {30, ':'}};
    for (const auto& expected : kSeparators) {
        if (text[expected.at] != expected.separator) {
            return std::nullopt;
        }
    }
    const char sign = text[27];
    const int64_t yearNumber = Digits(text, 0, 4);
    const int64_t monthNumber = Digits(text, 5, 2);
    const int64_t dayNumber = Digits(text, 8, 2);
    const int64_t hours = Digits(text, 11, 2);
    const int64_t minutes = Digits(text, 14, 2);
    const int64_t seconds = Digits(text, 17, 2);
    const int64_t fraction = Digits(text, 20, 7);
    const int64_t offsetHours = Digits(text, 28, 2);
    const int64_t offsetMinutes = Digits(text, 31, 2);
    // Month and day are tested only for being digits; a month of 13 or a day of 00 passes here and
    // is rejected by date.ok() below.
    if ((sign != '+' && sign != '-') || yearNumber < 1 || monthNumber < 0 || dayNumber < 0 ||
        hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59 ||
        fraction < 0 || offsetHours < 0 || offsetMinutes < 0 || offsetMinutes > 59) {
        return std::nullopt;
    }
    const year_month_day date{year{static_cast<int>(yearNumber)},
                              month{static_cast<unsigned>(monthNumber)},
                              day{static_cast<unsigned>(dayNumber)}};
    const int64_t offset = offsetHours * 60 + offsetMinutes;
    // "-00:00" would read back as "+00:00".
    if (!date.ok() || offset > kMaxOffsetMinutes || (sign == '-' && offset == 0)) {
        return std::nullopt;
    }
    const int64_t local = (sys_days{date} - kFirstDay).count() * kTicksPerDay +
                          ((hours * 60 + minutes) * 60 + seconds) * kTicksPerSecond + fraction;
    const auto signedOffset = static_cast<int32_t>(sign == '-' ? -offset : offset);
    const DateTimeOffset value{local - signedOffset * kTicksPerMinute, signedOffset};
    // A four-digit year of at least 1 already keeps local time in range, but not UTC: midnight on
    // 0001-01-01 at +01:00 lies an hour before tick 0.
    if (!InRange(value.utcTicks)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace pawpair::engine
