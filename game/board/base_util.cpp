/*
 * Converts between a cell and its id: with colNum 8, cell (2,1) gives 1 + 8 * 1 = 9, and 9 gives
 * row 9 / 8 + 1 = 2, column 1.
 */
#include "game/board/base_util.h"

#include <cassert>

namespace pawpair {

int32_t BaseUtil::GetCellId(const Cell& cell, int32_t /*rowNum*/, int32_t colNum) {
    return cell.col + colNum * (cell.row - 1);
}

Cell BaseUtil::GetCellById(int32_t id, int32_t /*rowNum*/, int32_t colNum) {
    assert(colNum > 0);
    return Cell{id / colNum + 1, id % colNum};
}

}  // namespace pawpair
