#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pawpair::engine {

// Time is counted in ticks of 100 ns from 0001-01-01T00:00:00 on the Gregorian calendar
// (extended backwards), up to the last tick of 9999-12-31.
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
// Local offsets from UTC lie within +-14:00.
inline constexpr int32_t kMaxOffsetMinutes = 14 * 60;

// An instant together with the UTC offset of the place that saw it, so that it can be shown as
// that place's local time. Instants compare and subtract by utcTicks alone.
struct DateTimeOffset {
    // The instant in UTC, in [0, kMaxTicks].
    int64_t utcTicks = 0;
    // Local time minus UTC, in [-kMaxOffsetMinutes, kMaxOffsetMinutes].
    int32_t offsetMinutes = 0;

    int64_t localTicks() const { return utcTicks + int64_t{offsetMinutes} * kTicksPerMinute; }
    friend bool operator==(DateTimeOffset, DateTimeOffset) = default;
};

// The round-trip text form of local time with its offset, "2026-12-24T19:08:07.1234567+01:00":
// every field fixed width, seven digits of fraction, the offset as a sign and hours:minutes. The
// value must lie in the ranges above, its local time too.
std::string FormatRoundTrip(DateTimeOffset value);

// The inverse of FormatRoundTrip, and as strict: exactly that layout with ASCII digits, a real
// calendar date, hours 00-23, minutes and seconds 00-59, an offset within +-14:00 (zero is written
// "+00:00"), and both the local time and the instant within years 1 to 9999. Anything else is
// none, so format(parse(text)) gives back the text whenever parse accepts it.
std::optional<DateTimeOffset> ParseRoundTrip(std::string_view text);

}  // namespace pawpair::engine
