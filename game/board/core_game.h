#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/rng.h"
#include "game/board/cell.h"
#include "game/board/matrix.h"

namespace pawpair {

// The stateless rules of the board: dealing a random board, reshuffling a dead one, and deciding
// whether two tiles can be joined by a path of at most three straight segments through empty
// cells. Whatever is drawn at random comes from the stream handed in, so a copy of the stream
// deals and reshuffles the same again. In the helpers x is a row index and y a column index.
class CoreGame {
  public:
    // A row x col board (border ring included) filled with random pairs of kinds 1 to
    // kindCount - 1, at most 2 x ceil((kindCount / 4) / 2) tiles of a kind; with an odd interior
    // one cell stays empty. Throws std::invalid_argument when the sizes leave no room for the
    // border ring or the board needs more pairs than the kinds can supply.
    static Matrix CreateMatrix(int32_t row, int32_t col, int32_t kindCount, engine::Rng& random);
    static Matrix CreateMatrix(int32_t row, int32_t col, engine::Rng& random);

    // One pass of the reshuffle of a dead board: each interior cell holding more than notBarrier,
    // in row-major order, is swapped with even odds with its partner, the first such cell in
    // row-major order that lies in a later row or a later column. Returns the swaps made, in
    // order; the board holds their result.
    static std::vector<std::pair<Cell, Cell>> ReshufflePass(Matrix& matrix, int32_t notBarrier,
                                                            engine::Rng& random);

    // How many pairs CreateMatrix can place with kindCount.
    static int64_t PairCapacity(int32_t kindCount);

    // The path from cell1 to cell2: empty when they do not connect, else [cell1, cell2] for a
    // straight segment or [cell1, corner, corner, cell2], where a corner may repeat an end cell.
    // The path shapes are tried in a fixed order and the first one found is returned; the board
    // view draws exactly that path. A cell off the board throws std::out_of_range.
    static std::vector<Cell> GetWayBetweenTwoCell(const Matrix& matrix, const Cell& cell1,
                                                  const Cell& cell2);

    // The first connectable pair in row-major scan order as {id(first) -> id(partner)}, or an
    // empty map on a dead board.
    static std::map<int32_t, int32_t> GetAvailablePair(const Matrix& matrix);

    // The helpers of the search, public for tests. They take their cells and lines on the board
    // as given (checked by a debug assertion only), as the search guarantees; a path may cross or
    // turn only in a cell holding Consts::NotBarrier.
    //
    // The run along row x strictly between columns y1 and y2 (either order) holds no tile.
    static bool CheckLineX(const Matrix& matrix, int32_t y1, int32_t y2, int32_t x);
    // The run along column y strictly between rows x1 and x2 holds no tile.
    static bool CheckLineY(const Matrix& matrix, int32_t x1, int32_t x2, int32_t y);
    // The column of a vertical connector within the two cells' column span, or -1.
    static int32_t CheckRectX(const Matrix& matrix, const Cell& cell1, const Cell& cell2);
    // The row of a horizontal connector within the two cells' row span, or -1.
    static int32_t CheckRectY(const Matrix& matrix, const Cell& cell1, const Cell& cell2);
    // The column of a vertical connector beyond the column span, or -1; type +1 searches right
    // of both cells, -1 left of them.
    static int32_t CheckMoreLineX(const Matrix& matrix, const Cell& cell1, const Cell& cell2,
                                  int32_t type);
    // The row of a horizontal connector beyond the row span, or -1; type +1 searches above both
    // cells, -1 below them.
    static int32_t CheckMoreLineY(const Matrix& matrix, const Cell& cell1, const Cell& cell2,
                                  int32_t type);
};

}  // namespace pawpair
