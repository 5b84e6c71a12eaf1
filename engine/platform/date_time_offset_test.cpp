/*
 * Checks the text form from three sides: known texts against hand-set tick counts, near misses
 * that must be refused, and random values sent through formatting and parsing. The fixed tick
 * counts matter because a round trip alone would not notice an error that both directions share.
 */
#include "engine/platform/date_time_offset.h"

#include <gtest/gtest.h>

#include <random>

namespace pawpair::engine {
namespace {

TEST(RoundTripText, ReadsTheInstantAndOffsetAndWritesTheSameText) {
    struct Case {
        const char* text;
        DateTimeOffset value;
    };
    // Each offset is in minutes with its sign on the whole: -09:30 is -(9 * 60 + 30) = -570. The
    // cases cover leap days, the epoch of Unix time, a lone last tick and both ends of the range.
    const Case cases[] = {
        {"2026-12-24T19:08:07.1234567+01:00", {639337324871234567, 60}},
        {"2024-02-29T12:00:00.5000000-09:30", {638448390005000000, -570}},
        {"2000-02-29T23:59:59.9999999+05:45", {630874448999999999, 345}},
        {"1970-01-01T00:00:00.0000000+00:00", {621355968000000000, 0}},
        {"2026-03-29T01:30:00.0000001+00:00", {639103446000000001, 0}},
        // The first and the last instant, seen from the far ends of the offsets.
        {"0001-01-01T00:00:00.0000000+00:00", {0, 0}},
        {"0001-01-01T14:00:00.0000000+14:00", {0, 840}},
        {"9999-12-31T23:59:59.9999999+00:00", {kMaxTicks, 0}},
        {"9999-12-31T09:59:59.9999999-14:00", {kMaxTicks, -840}},
    };
    for (const Case& c : cases) {
        std::optional<DateTimeOffset> parsed = ParseRoundTrip(c.text);
        // Stops the test on a refusal, since the next lines dereference the result.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        // Equality covers the offset as well as the ticks, so the right instant with a wrong
        // offset fails.
        EXPECT_EQ(*parsed, c.value) << c.text;
        EXPECT_EQ(FormatRoundTrip(*parsed), c.text);
    }
}

TEST(RoundTripText, RefusesAnythingButTheExactForm) {
    // The first nine entries have the wrong length and stop at the size check. The others are 33
    // characters long, so they reach the separator, digit, range and calendar checks. Of the last
    // two, the first lands on tick -1 and the second on kMaxTicks + 1, one step outside at each
    // end.
    for (const char* text : {
             "",
             "2026-12-24T19:08:07.1234567+01:00 ",  // trailing text
             "2026-12-24T19:08:07.1234567+01:00x",
             " 2026-12-24T19:08:07.1234567+01:00",
             "2026-12-24T19:08:07.1234567Z",        // no offset
             "2026-12-24T19:08:07.1234567+0100",    // offset without its colon
             "2026-12-24T19:08:07.123456+01:00",    // six fraction digits
             "2026-12-24T19:08:07.12345678+01:00",  // eight
             "2026-12-24T19:08:07+01:00",           // none
             "2026-12-24T19:08:07,1234567+01:00",   // decimal comma
             "2026-12-24 19:08:07.1234567+01:00",   // no T
             "2026/12/24T19:08:07.1234567+01:00",
             "2026-12-2aT19:08:07.1234567+01:00",  // not a digit
             "+026-12-24T19:08:07.1234567+01:00",
             "2026-12-24T19:08:07.-234567+01:00",
             "2026-00-24T19:08:07.1234567+01:00",  // month 0
             "2026-13-24T19:08:07.1234567+01:00",  // month 13
             "2026-12-00T19:08:07.1234567+01:00",  // day 0
             "2026-12-32T19:08:07.1234567+01:00",
             "2026-04-31T19:08:07.1234567+01:00",  // April has 30 days
             "2023-02-29T19:08:07.1234567+01:00",  // not a leap year
             "1900-02-29T19:08:07.1234567+01:00",  // centuries are not, unless by 400
             "2026-12-24T24:00:00.0000000+01:00",  // hour 24
             "2026-12-24T19:60:07.1234567+01:00",
             "2026-12-24T19:08:60.1234567+01:00",  // no leap seconds
             "2026-12-24T19:08:07.1234567+14:01",  // beyond +14:00
             "2026-12-24T19:08:07.1234567-15:00",
             "2026-12-24T19:08:07.1234567+05:60",
             "2026-12-24T19:08:07.1234567-00:00",  // zero is written +00:00
             "2026-12-24T19:08:07.1234567*01:00",
             "0000-12-24T19:08:07.1234567+00:00",  // year 0
             "0001-01-01T00:59:59.9999999+01:00",  // the instant falls before year 1
             "9999-12-31T23:00:00.0000000-01:00",  // and after 9999
         }) {
        // The text is printed with a failure, as the loop gives no other hint which entry was
        // accepted.
        EXPECT_FALSE(ParseRoundTrip(text).has_value()) << text;
    }
}

TEST(RoundTripText, EveryInstantAndOffsetComesBackUnchanged) {
    // The fixed seed makes a failure repeat on the next run with the same standard library.
    std::mt19937_64 random{2026};
    std::uniform_int_distribution<int64_t> instant{0, kMaxTicks};
    std::uniform_int_distribution<int32_t> offset{-kMaxOffsetMinutes, kMaxOffsetMinutes};
    for (int i = 0; i < 20000; ++i) {
        DateTimeOffset value{instant(random), offset(random)};
        // The instant and the offset are drawn independently, so close to either end the local
        // time can fall outside the calendar. FormatRoundTrip asserts on such values, so they must
        // be skipped before it is called.
        if (value.localTicks() < 0 || value.localTicks() > kMaxTicks) {
            continue;
        }
        std::optional<DateTimeOffset> back = ParseRoundTrip(FormatRoundTrip(value));
        // Fatal checks end the loop at the first bad value instead of reporting thousands.
        ASSERT_TRUE(back.has_value()) << FormatRoundTrip(value);
        ASSERT_EQ(*back, value) << FormatRoundTrip(value);
    }
}

}  // namespace
}  // namespace pawpair::engine
