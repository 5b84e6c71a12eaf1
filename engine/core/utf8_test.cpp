/*
 * Runs the UTF-8 decoder over a table of byte strings and compares the code points it returns,
 * covering well-formed text, the edges of the allowed ranges and the ways a sequence can be
 * broken.
 */
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace pawpair::engine {
namespace {

constexpr char32_t R = 0xFFFD;

TEST(DecodeUtf8, ReadsShortestFormsAndReplacesEverythingElse) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string points;
    };
    // The number of R entries matters as much as their place. E0 80 AF gives three, because 80 is
    // too low to follow E0 and both later bytes are then strays, while F1 80 80 in the mixed case
    // is a valid beginning and gives just one. The literal before the letter A is split because a
    // hex escape would otherwise take the A as another digit.
    const Case cases[] = {
        {"ascii", "Ab", U"Ab"},
        {"two bytes", "\xC3\xA9", U"\u00E9"},
        {"three bytes", "\xE2\x82\xAC", U"\u20AC"},
        {"four bytes", "\xF0\x9F\x90\xB1", U"\U0001F431"},
        {"edges of the ranges", "\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF",
         U"\uD7FF\uE000\uFFFF\U0010FFFF"},
        {"overlong slash in two bytes", "\xC0\xAF", {R, R}},
        {"overlong in two bytes", "\xC1\xBF", {R, R}},
        {"overlong in three bytes", "\xE0\x80\xAF", {R, R, R}},
        {"longest overlong in three bytes", "\xE0\x9F\xBF", {R, R, R}},
        {"overlong in four bytes", "\xF0\x8F\xBF\xBF", {R, R, R, R}},
        {"high surrogate", "\xED\xA0\x80", {R, R, R}},
        {"low surrogate", "\xED\xBF\xBF", {R, R, R}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"lead F5", "\xF5\x80\x80\x80", {R, R, R, R}},
        {"five-byte form", "\xF8\x88\x80\x80\x80", {R, R, R, R, R}},
        {"FE and FF", "\xFE\xFF", {R, R}},
        {"stray continuations", "\x80\xBF", {R, R}},
        {"cut off before a letter",
         "\xE2\x82"
         "A",
         {R, U'A'}},
        {"cut off at the end", "a\xF0\x9F\x90", {U'a', R}},
        {"lead alone at the end", "\xC3", {R}},
        {"broken by an ascii byte", "\xE2(\xA1", {R, U'(', R}},
        {"mixed",
         "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         {U'a', R, R, R, U'b', R, U'c', R, R, U'd'}},
    };
    for (const Case& c : cases) {
        const std::vector<char32_t> decoded = DecodeUtf8(c.bytes);
        // Copied into a u32string so that it can be compared with the expected text directly.
        EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), c.points) << c.name;
    }
}

}  // namespace
}  // namespace pawpair::engine
