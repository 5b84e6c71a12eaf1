#pragma once

#include <cstdint>

#include "game/board/cell.h"

namespace pawpair {

// Cell ids key the tile views and the available pair. Interior cell (1, 1) has id 1 and ids grow
// along a row, then row by row. colNum counts the border ring; rowNum is accepted and unused.
class BaseUtil {
  public:
    static int32_t GetCellId(const Cell& cell, int32_t rowNum, int32_t colNum);
    // Exact for every cell with row >= 1 and 0 <= col < colNum, which covers the interior.
    static Cell GetCellById(int32_t id, int32_t rowNum, int32_t colNum);
};

}  // namespace pawpair
