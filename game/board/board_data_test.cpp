/*
 * Checks the layout parser on small texts and then the shipped tutorial layout itself. The
 * tutorial test plays the board to the end by feeding the ids from GetAvailablePair back through
 * GetCellById into the Normal strategy, so it depends on the id scheme, the path search and the
 * strategy as well as on the text.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "game/board/base_util.h"
#include "game/board/board_data.h"
#include "game/board/board_test_support.h"
#include "game/board/consts.h"
#include "game/board/core_game.h"
#include "game/board/strategies.h"

namespace pawpair {
namespace {

// Builds an expected board from {row, column} -> value; cells left out stay 0. Row 0 is the
// bottom, so the text "1,2-3,4" is written with 1 and 2 in row 1.
Matrix Filled(int32_t rows, int32_t cols, std::map<std::pair<int32_t, int32_t>, int32_t> cells) {
    Matrix matrix{rows, cols};
    for (const auto& [at, value] : cells) {
        matrix(at.first, at.second) = value;
    }
    return matrix;
}

TEST(BoardData, ParsesLayoutsTopRowFirst) {
    struct Case {
        const char* text;
        Matrix expected;
    };
    // The later cases add white space, line breaks, and leading, doubled and trailing separators
    // to the same 2 x 2 board; the last one is the largest value an int32_t holds.
    const Case cases[] = {
        {"0,0,0-0,5,0-0,0,0", Filled(3, 3, {{{1, 1}, 5}})},
        {"1,2-3,4-", Filled(2, 2, {{{1, 0}, 1}, {{1, 1}, 2}, {{0, 0}, 3}, {{0, 1}, 4}})},
        {"\n 1 , 2 \r\n-\n\t3,4\n",
         Filled(2, 2, {{{1, 0}, 1}, {{1, 1}, 2}, {{0, 0}, 3}, {{0, 1}, 4}})},
        {"-1,,2,-- 3 ,4 ,-", Filled(2, 2, {{{1, 0}, 1}, {{1, 1}, 2}, {{0, 0}, 3}, {{0, 1}, 4}})},
        {"2147483647", Filled(1, 1, {{{0, 0}, 2147483647}})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoardData::Parse(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(BoardData, RejectsMalformedLayouts) {
    struct Case {
        const char* text;
        const char* message;
    };
    // A trailing piece counts as a row: in "1,2-3,4-5" the third row has one value against two in
    // the first. 2147483648 is one above the int32_t maximum.
    const Case cases[] = {
        {"0,0,0 - 1,2 - 0,0,0", "All arrays must be the same length"},
        {"1,2-3,4-5", "All arrays must be the same length"},
        {"", "BoardData : the layout has no rows"},
        {" - \n - ", "BoardData : the layout has no rows"},
        {"1,x-1,2", "BoardData : \"x\" is not a decimal 32-bit integer"},
        {"1,2.5", "BoardData : \"2.5\" is not a decimal 32-bit integer"},
        {"1 2,3", "BoardData : \"1 2\" is not a decimal 32-bit integer"},
        {"2147483648", "BoardData : \"2147483648\" is not a decimal 32-bit integer"},
    };
    for (const Case& c : cases) {
        try {
            BoardData::Parse(c.text);
            ADD_FAILURE() << "parsed \"" << c.text << '"';
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message) << '"' << c.text << '"';
        }
    }
}

TEST(BoardData, MissingFileIsAClearError) {
    try {
        BoardData::FromFile("/nonexistent/BoardData.txt");
        FAIL() << "read a missing file";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "BoardData : cannot read /nonexistent/BoardData.txt");
    }
}

// The guided tutorial game runs on this board with the Normal strategy; cell ids there are
// computed with 6 columns, and its kinds must exist in the first theme.
TEST(BoardData, TutorialLayoutFitsTheTutorialAndClearsWithoutAReshuffle) {
    Matrix board = BoardData::Instance().Matrix();
    ASSERT_EQ(board.Rows(), 7);
    ASSERT_EQ(board.Cols(), 6);
    EXPECT_TRUE(BorderIsEmpty(board)) << testing::PrintToString(board);

    std::map<int32_t, int32_t> tilesOfKind;
    for (int32_t r = 1; r <= 5; ++r) {
        for (int32_t c = 1; c <= 4; ++c) {
            if (board(r, c) != 0) {
                ++tilesOfKind[board(r, c)];
            }
        }
    }
    int32_t pairs = 0;
    for (const auto& [kind, tiles] : tilesOfKind) {
        // An odd count would leave a tile without a partner, and the board could not be cleared.
        EXPECT_EQ(tiles % 2, 0) << "kind " << kind;
        EXPECT_LT(kind, Consts::kindNum) << "kind " << kind;
        pairs += tiles / 2;
    }
    EXPECT_GE(pairs, 3);

    const NormalStrategy normal;
    // Takes the first available pair each time, so this proves that one fixed order clears the
    // board, not that every order does.
    for (int32_t removed = 0; removed < pairs; ++removed) {
        const std::map<int32_t, int32_t> pair = CoreGame::GetAvailablePair(board);
        ASSERT_EQ(pair.size(), 1u) << "stuck after " << removed << " pairs\n"
                                   << testing::PrintToString(board);
        const auto [first, partner] = *pair.begin();
        // The 7 and 6 must equal the board's own size, from which GetAvailablePair computed the
        // ids; a different column count would decode them to other cells.
        normal.DoPair(board, BaseUtil::GetCellById(first, 7, 6),
                      BaseUtil::GetCellById(partner, 7, 6));
    }
    // A new matrix is all zeros, so equality means that no tile is left anywhere, the border
    // included.
    EXPECT_EQ(board, Matrix(7, 6));
}

TEST(BoardData, EveryReadOfTheMatrixIsAFreshBoard) {
    const BoardData& data = BoardData::Instance();
    EXPECT_EQ(&data, &BoardData::Instance());
    Matrix first = data.Matrix();
    // Cell (1,1) must hold a tile in the layout: clearing a cell that is already empty would leave
    // the two boards equal and fail the check below.
    first(1, 1) = 0;
    EXPECT_NE(data.Matrix(), first);
}

}  // namespace
}  // namespace pawpair
