/*
 * Checks the layout parser with two tables, one of texts that must give a board and one of texts
 * that must be refused with an exact message. Expected boards are built cell by cell from matrix
 * coordinates, so the flip from text order to row index is tested and not copied. Both tables also
 * check the other half of the result: no error beside a board, no board beside an error.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>

#include "game/board/board_layout.h"
#include "game/board/matrix_test_support.h"

namespace pawpair {
namespace {

// The keys are (row, column) pairs; cells not named keep the zero that a new matrix starts with.
Matrix Filled(int32_t rows, int32_t cols, std::map<std::pair<int32_t, int32_t>, int32_t> cells) {
    Matrix matrix{rows, cols};
    for (const auto& [at, value] : cells) {
        matrix(at.first, at.second) = value;
    }
    return matrix;
}

TEST(BoardLayout, ParsesLayoutsTopRowFirst) {
    struct Case {
        const char* text;
        Matrix expected;
    };
    // The same 2 x 2 board comes back with a trailing separator, with white space and with doubled
    // separators, since empty pieces are dropped. The last case is the largest 32-bit value.
    const Case cases[] = {
        {"0,0,0-0,5,0-0,0,0", Filled(3, 3, {{{1, 1}, 5}})},
        {"1,2-3,4-", Filled(2, 2, {{{1, 0}, 1}, {{1, 1}, 2}, {{0, 0}, 3}, {{0, 1}, 4}})},
        {"\n 1 , 2 \r\n-\n\t3,4\n",
         Filled(2, 2, {{{1, 0}, 1}, {{1, 1}, 2}, {{0, 0}, 3}, {{0, 1}, 4}})},
        {"-1,,2,-- 3 ,4 ,-", Filled(2, 2, {{{1, 0}, 1}, {{1, 1}, 2}, {{0, 0}, 3}, {{0, 1}, 4}})},
        {"2147483647", Filled(1, 1, {{{0, 0}, 2147483647}})},
    };
    for (const Case& c : cases) {
        const LayoutParse parsed = ParseLayout(c.text);
        EXPECT_EQ(parsed.matrix, c.expected) << '"' << c.text << '"';
        EXPECT_EQ(parsed.error, "");
    }
}

TEST(BoardLayout, RefusesMalformedLayoutsSayingWhy) {
    struct Case {
        const char* text;
        const char* message;
    };
    // In "1 2" the space is inside the piece, so trimming leaves it and the number ends too early.
    // 2147483648 is one above the 32-bit maximum.
    const Case cases[] = {
        {"0,0,0 - 1,2 - 0,0,0", "All arrays must be the same length"},
        {"1,2-3,4-5", "All arrays must be the same length"},
        {"", "the layout has no rows"},
        {" - \n - ", "the layout has no rows"},
        // Rows of separators alone: a board of no columns, which nothing could deal or draw.
        {" , - ,", "the layout has no values"},
        {"1,x-1,2", "\"x\" is not a decimal 32-bit integer"},
        {"1,2.5", "\"2.5\" is not a decimal 32-bit integer"},
        {"1 2,3", "\"1 2\" is not a decimal 32-bit integer"},
        {"2147483648", "\"2147483648\" is not a decimal 32-bit integer"},
    };
    for (const Case& c : cases) {
        const LayoutParse parsed = ParseLayout(c.text);
        EXPECT_EQ(parsed.matrix, std::nullopt) << '"' << c.text << '"';
        EXPECT_EQ(parsed.error, c.message) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace pawpair
