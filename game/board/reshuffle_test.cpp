/*
 * Checks that a reshuffle pass only exchanges tiles and that its result can be rebuilt, either by
 * replaying the returned swaps or by repeating the pass with the same random stream. One test uses
 * a dealt board with a hole, the other tiny boards for the barrier and for a tile without a
 * partner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/rng.h"
#include "game/board/matrix_test_support.h"
#include "game/board/core_game.h"

namespace pawpair {
namespace {

// Keeps the empty cells and the border too, so equal lists mean that no value was lost, added or
// doubled.
std::vector<int32_t> SortedTiles(const Matrix& matrix) {
    std::vector<int32_t> tiles;
    for (int32_t r = 0; r < matrix.Rows(); ++r) {
        for (int32_t c = 0; c < matrix.Cols(); ++c) {
            tiles.push_back(matrix(r, c));
        }
    }
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

TEST(ReshufflePass, ReportsTheSwapsThatMadeTheBoardAndAStreamReplaysThem) {
    engine::Rng dealing{5};
    const Matrix dealt = CoreGame::CreateMatrix(11, 8, 32, dealing);
    // A hole in the board: empty cells are never swapped.
    Matrix board = dealt;
    board(4, 3) = 0;
    const Matrix before = board;

    engine::Rng random{9};
    // Must be copied before the pass draws from the generator, or the second pass would see other
    // numbers.
    engine::Rng copy = random;
    const std::vector<std::pair<Cell, Cell>> swaps = CoreGame::ReshufflePass(board, 0, random);
    ASSERT_FALSE(swaps.empty());
    EXPECT_EQ(SortedTiles(board), SortedTiles(before)) << "a reshuffle only moves tiles";
    EXPECT_EQ(board(4, 3), 0);
    EXPECT_TRUE(BorderIsEmpty(board));

    Matrix replayed = before;
    for (const auto& [first, second] : swaps) {
        ASSERT_NE(replayed(first.row, first.col), 0) << first.ToString();
        ASSERT_NE(replayed(second.row, second.col), 0) << second.ToString();
        std::swap(replayed(first.row, first.col), replayed(second.row, second.col));
    }
    EXPECT_EQ(replayed, board);

    Matrix again = before;
    EXPECT_EQ(CoreGame::ReshufflePass(again, 0, copy), swaps);
    EXPECT_EQ(again, board);
}

TEST(ReshufflePass, CellsAtOrBelowTheBarrierStayAndALoneTileHasNoPartner) {
    Matrix board{4, 5};
    board(1, 1) = 2;  // at the barrier: counts as empty
    board(1, 2) = 7;
    board(2, 3) = 9;
    engine::Rng random{1};
    // Only 7 and 9 lie above the barrier of 2, so {1, 2} with {2, 3} is the one possible swap;
    // repeated passes give the random draw more chances to make it.
    for (int pass = 0; pass < 20; ++pass) {
        for (const auto& [first, second] : CoreGame::ReshufflePass(board, 2, random)) {
            EXPECT_NE(first, (Cell{1, 1}));
            EXPECT_NE(second, (Cell{1, 1}));
        }
    }
    EXPECT_EQ(board(1, 1), 2);

    Matrix lone{3, 3};
    lone(1, 1) = 4;
    EXPECT_TRUE(CoreGame::ReshufflePass(lone, 0, random).empty());
}

}  // namespace
}  // namespace pawpair
