/*
 * Covers the matrix, the text form of a cell and the mapping between cells and ids. The matrix
 * tests use a 3 x 4 board, whose unequal sides expose a mix-up of rows and columns. The id tests
 * first pin known values and then convert cells to ids and back, because a round trip alone would
 * also pass with a different but consistent numbering.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "game/board/base_util.h"
#include "game/board/matrix_test_support.h"

namespace pawpair {
namespace {

TEST(Matrix, StartsEmptyAndKeepsEachCellApart) {
    Matrix matrix{3, 4};
    EXPECT_EQ(matrix.Rows(), 3);
    EXPECT_EQ(matrix.Cols(), 4);
    for (int32_t r = 0; r < 3; ++r) {
        for (int32_t c = 0; c < 4; ++c) {
            EXPECT_EQ(matrix(r, c), 0);
            // Each cell gets a value of its own, row in the tens and column in the units, so (2,3)
            // holds 23.
            matrix(r, c) = 10 * r + c;
        }
    }
    // A transposed or row-stride mix-up would land these on each other.
    EXPECT_EQ(matrix(2, 3), 23);
    EXPECT_EQ(matrix(1, 0), 10);
    EXPECT_EQ(matrix(0, 3), 3);
    EXPECT_TRUE(matrix.Contains(2, 3));
    EXPECT_FALSE(matrix.Contains(3, 0));
    EXPECT_FALSE(matrix.Contains(0, -1));
}

TEST(Matrix, CheckedAccessRefusesCellsOffTheBoard) {
    Matrix matrix{3, 4};
    matrix.At(2, 3) = 7;
    EXPECT_EQ(std::as_const(matrix).At(2, 3), 7);
    // Column 4 in row 0 must fail although, counted row by row, index 4 would be the existing cell
    // (1,0). In the last pair, row times width is 2^32, too large for 32 bits, so row and column
    // need checks of their own.
    for (const auto& [row, col] : {std::pair{3, 0}, {0, 4}, {-1, 0}, {0, -1}, {1 << 30, 1 << 30}}) {
        EXPECT_THROW(matrix.At(row, col), std::out_of_range) << row << "," << col;
        EXPECT_THROW(std::as_const(matrix).At(row, col), std::out_of_range) << row << "," << col;
    }
    try {
        matrix.At(3, 0);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Matrix : cell (3,0) is off the 3 x 4 board");
    }
    // The interior of a 3 x 4 board is row 1, columns 1 and 2. The refused cells lie on each of
    // the four border sides, and (5,5) is off the board.
    EXPECT_NO_THROW(matrix.RequireInterior(1, 2));
    for (const auto& [row, col] : {std::pair{0, 1}, {1, 0}, {2, 1}, {1, 3}, {5, 5}}) {
        EXPECT_THROW(matrix.RequireInterior(row, col), std::out_of_range) << row << "," << col;
    }
}

TEST(Matrix, RefusesNegativeSizes) {
    EXPECT_THROW(Matrix(-1, 4), std::invalid_argument);
    EXPECT_THROW(Matrix(4, -1), std::invalid_argument);
}

TEST(Cell, TextFormHasNoSpaces) {
    EXPECT_EQ(Cell(3, 5).ToString(), "(3,5)");
    EXPECT_EQ(Cell(0, 12).ToString(), "(0,12)");
}

TEST(CellId, KnownIds) {
    struct Case {
        Cell cell;
        int32_t colNum;
        int32_t id;
    };
    // The ids fit (row - 1) x colNum + col: cell (13,8) with 10 columns gives 12 x 10 + 8 = 128.
    // The row count of 99 belongs to no real board here and must not change the result.
    for (const Case& c : {Case{{1, 1}, 8, 1}, Case{{2, 1}, 8, 9}, Case{{1, 3}, 5, 3},
                          Case{{3, 1}, 5, 11}, Case{{13, 8}, 10, 128}}) {
        EXPECT_EQ(BaseUtil::GetCellId(c.cell, 99, c.colNum), c.id) << c.cell.ToString();
        EXPECT_EQ(BaseUtil::GetCellById(c.id, 99, c.colNum), c.cell) << c.id;
    }
}

TEST(CellId, RoundTripsEveryCellFromRowOne) {
    for (const auto& [rowNum, colNum] : {std::pair{7, 6}, {8, 7}, {11, 8}, {15, 10}}) {
        for (int32_t r = 1; r < rowNum; ++r) {
            // Column 0 is included although it is border: the id of (2,0) must not be read back as
            // a cell of row 1.
            for (int32_t c = 0; c < colNum; ++c) {
                const Cell cell{r, c};
                EXPECT_EQ(BaseUtil::GetCellById(BaseUtil::GetCellId(cell, rowNum, colNum), rowNum,
                                                colNum),
                          cell);
            }
        }
    }
}

}  // namespace
}  // namespace pawpair
