/*
 * Checks FloatToText against exact texts, including the extremes of the float range and the
 * special values, and then by reading texts back.
 */
#include "game/common/float_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>
#include <utility>

namespace pawpair {
namespace {

TEST(FloatToText, IsTheShortestTextThatReadsBackAsTheSameFloat) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const std::pair<float, const char*> cases[] = {
        {12.5f, "12.5"},
        {0.1f, "0.1"},
        {3.0f, "3"},
        {-0.0f, "-0"},
        {4.8f, "4.8"},
        {1e10f, "1e+10"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {-std::numeric_limits<float>::min(), "-1.1754944e-38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {kInf, "inf"},
        {-kInf, "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    // Comparing texts rather than floats lets NaN, which is unequal to itself, and the sign of -0
    // be checked.
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FloatToText(value), text);
    }
    for (const float value : {0.3f, 1.0f / 3.0f, 123456.79f, 7.006e-39f}) {
        const std::string text = FloatToText(value);
        // If parsing fails this stays 0, which equals none of the values, so the comparison fails
        // too.
        float back = 0.0f;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, value) << text;
    }
}

}  // namespace
}  // namespace pawpair
