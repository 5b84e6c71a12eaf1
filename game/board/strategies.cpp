/*
 * Empties both cells without moving any tile, checking the two positions before the first write.
 */
#include "game/board/strategies.h"

namespace pawpair {

std::vector<Cell> NormalStrategy::DoPair(Matrix& matrix, const Cell& cell1,
                                         const Cell& cell2) const {
    matrix.RequireInterior(cell1.row, cell1.col);
    matrix.RequireInterior(cell2.row, cell2.col);
    matrix(cell1.row, cell1.col) = 0;
    matrix(cell2.row, cell2.col) = 0;
    // A cell passed twice is reported once.
    if (cell1 == cell2) {
        return {cell1};
    }
    return {cell1, cell2};
}

}  // namespace pawpair
