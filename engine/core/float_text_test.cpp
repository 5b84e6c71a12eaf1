/*
 * Checks the conversion in both directions: written floats are compared with expected strings, a
 * few more are written and read back, and then texts are read that must be accepted or refused by
 * their form and range. Loops run through tables of cases, and single checks cover what the float
 * table does not hold.
 */
#include "engine/core/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace pawpair::engine {
namespace {

TEST(FloatText, IsTheShortestTextThatReadsBackAsTheSameFloat) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The form depends on length: 0.0001 takes six characters and 1e-04 five, so the scientific
    // form wins, while 100 beats 1e+02.
    const std::pair<float, const char*> cases[] = {
        {12.5f, "12.5"},
        {0.1f, "0.1"},
        {3.0f, "3"},
        {100.0f, "100"},
        {-0.0f, "-0"},
        {4.8f, "4.8"},
        {1e10f, "1e+10"},
        {0.0001f, "1e-04"},
        // Whole numbers in the fixed form show their exact digits.
        {67108872.0f, "67108872"},
        // At a power of two the closer neighbour below does not read back, the one above does.
        {std::ldexp(1.0f, -96), "1.2621775e-29"},
        // Exactly between two candidates: the even one.
        {std::ldexp(1.0f, -12), "0.00024414062"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {-std::numeric_limits<float>::min(), "-1.1754944e-38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {kInf, "inf"},
        {-kInf, "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FloatToText(value), text);
    }
    // Only the round trip counts here, so no text is spelled out; 7.006e-39f adds a subnormal
    // value.
    for (const float value : {0.3f, 1.0f / 3.0f, 123456.79f, 7.006e-39f}) {
        const std::string text = FloatToText(value);
        EXPECT_EQ(FloatFromText(text), value) << text;
    }
}

TEST(FloatText, ReadsOnlyWholeDecimalTextInRange) {
    // An empty optional marks a text that must be refused. 1e-50 has a valid form but underflows
    // to zero as a float, and 1e50 overflows to infinity.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1", 1.0},        {"-2.5", -2.5}, {".5", 0.5},        {"5.", 5.0},
        {"1.5e3", 1500.0}, {"1E-2", 0.01}, {"1e-45", 1.4e-45}, {"7.006e-39", 7.006e-39},
        {"+1", {}},        {" 1", {}},     {"1 ", {}},         {"0x10", {}},
        {"1e", {}},        {"1e+", {}},    {".", {}},          {"-", {}},
        {"", {}},          {"--1", {}},    {"1.2.3", {}},      {"e5", {}},
        {"1e-50", {}},     {"1e50", {}},
    };
    for (const auto& [text, value] : cases) {
        const std::optional<float> read = FloatFromText(text);
        // Stops the test on a mismatch, so the read value is not dereferenced when it is empty.
        ASSERT_EQ(read.has_value(), value.has_value()) << text;
        if (value) {
            // The table holds doubles, so 0.01 has to be rounded to float before it can equal what
            // was read.
            EXPECT_EQ(*read, static_cast<float>(*value)) << text;
        }
    }
    // A double's range is wider; its subnormals read too.
    EXPECT_EQ(DoubleFromText("1e50"), 1e50);
    EXPECT_EQ(DoubleFromText("4.9e-324"), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(DoubleFromText("1e400"), std::nullopt);
    EXPECT_EQ(FloatFromText("-Infinity"), -std::numeric_limits<float>::infinity());
    // NaN compares unequal even to itself, so equality cannot be used.
    EXPECT_TRUE(std::isnan(*FloatFromText("NaN")));
}

}  // namespace
}  // namespace pawpair::engine
