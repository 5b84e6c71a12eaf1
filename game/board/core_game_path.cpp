#include <algorithm>
#include <utility>

#include "game/board/base_util.h"
#include "game/board/consts.h"
#include "game/board/core_game.h"

namespace pawpair {
namespace {

bool IsTile(int32_t value) {
    return value > Consts::NotBarrier;
}

// The cell with the smaller column first; on equal columns cell1 stays first.
std::pair<const Cell&, const Cell&> ByColumn(const Cell& cell1, const Cell& cell2) {
    if (cell2.col < cell1.col) {
        return {cell2, cell1};
    }
    return {cell1, cell2};
}

// The cell with the smaller row first; on equal rows cell1 stays first.
std::pair<const Cell&, const Cell&> ByRow(const Cell& cell1, const Cell& cell2) {
    if (cell2.row < cell1.row) {
        return {cell2, cell1};
    }
    return {cell1, cell2};
}

std::vector<Cell> ViaColumn(const Cell& cell1, const Cell& cell2, int32_t y) {
    return {cell1, Cell{cell1.row, y}, Cell{cell2.row, y}, cell2};
}

std::vector<Cell> ViaRow(const Cell& cell1, const Cell& cell2, int32_t x) {
    return {cell1, Cell{x, cell1.col}, Cell{x, cell2.col}, cell2};
}

}  // namespace

bool CoreGame::CheckLineX(const Matrix& matrix, int32_t y1, int32_t y2, int32_t x) {
    const auto [low, high] = std::minmax(y1, y2);
    for (int32_t y = low + 1; y < high; ++y) {
        if (IsTile(matrix(x, y))) {
            return false;
        }
    }
    return true;
}

bool CoreGame::CheckLineY(const Matrix& matrix, int32_t x1, int32_t x2, int32_t y) {
    const auto [low, high] = std::minmax(x1, x2);
    for (int32_t x = low + 1; x < high; ++x) {
        if (IsTile(matrix(x, y))) {
            return false;
        }
    }
    return true;
}

int32_t CoreGame::CheckRectX(const Matrix& matrix, const Cell& cell1, const Cell& cell2) {
    const auto [left, right] = ByColumn(cell1, cell2);
    for (int32_t y = left.col; y <= right.col; ++y) {
        // Every later connector needs this cell of the left cell's row to be empty as well.
        if (y > left.col && IsTile(matrix(left.row, y))) {
            return -1;
        }
        if ((matrix(right.row, y) == 0 || y == right.col) &&
            CheckLineY(matrix, left.row, right.row, y) &&
            CheckLineX(matrix, y, right.col, right.row)) {
            return y;
        }
    }
    return -1;
}

int32_t CoreGame::CheckRectY(const Matrix& matrix, const Cell& cell1, const Cell& cell2) {
    const auto [down, up] = ByRow(cell1, cell2);
    for (int32_t x = down.row; x <= up.row; ++x) {
        if (x > down.row && IsTile(matrix(x, down.col))) {
            return -1;
        }
        if ((matrix(x, up.col) == 0 || x == up.row) && CheckLineX(matrix, down.col, up.col, x) &&
            CheckLineY(matrix, x, up.row, up.col)) {
            return x;
        }
    }
    return -1;
}

int32_t CoreGame::CheckMoreLineX(const Matrix& matrix, const Cell& cell1, const Cell& cell2,
                                 int32_t type) {
    const auto [left, right] = ByColumn(cell1, cell2);
    // The cell that first leaves the span runs along its own row past the other cell's column.
    const int32_t anchorRow = type > 0 ? left.row : right.row;
    const int32_t startCol = type > 0 ? right.col : left.col;
    if (matrix(anchorRow, startCol) != 0 && left.col != right.col) {
        return -1;
    }
    if (!CheckLineX(matrix, left.col, right.col, anchorRow)) {
        return -1;
    }
    // On a board with an empty border ring the search ends on the border column at the latest;
    // the bound keeps a tile in the ring from walking it off the board.
    for (int32_t y = startCol + type; y >= 0 && y < matrix.Cols(); y += type) {
        if (matrix(left.row, y) != 0 || matrix(right.row, y) != 0) {
            return -1;
        }
        if (CheckLineY(matrix, left.row, right.row, y)) {
            return y;
        }
    }
    return -1;
}

int32_t CoreGame::CheckMoreLineY(const Matrix& matrix, const Cell& cell1, const Cell& cell2,
                                 int32_t type) {
    const auto [down, up] = ByRow(cell1, cell2);
    const int32_t anchorCol = type > 0 ? down.col : up.col;
    const int32_t startRow = type > 0 ? up.row : down.row;
    if (matrix(startRow, anchorCol) != 0 && down.row != up.row) {
        return -1;
    }
    if (!CheckLineY(matrix, down.row, up.row, anchorCol)) {
        return -1;
    }
    for (int32_t x = startRow + type; x >= 0 && x < matrix.Rows(); x += type) {
        if (matrix(x, down.col) != 0 || matrix(x, up.col) != 0) {
            return -1;
        }
        if (CheckLineX(matrix, down.col, up.col, x)) {
            return x;
        }
    }
    return -1;
}

std::vector<Cell> CoreGame::GetWayBetweenTwoCell(const Matrix& matrix, const Cell& cell1,
                                                 const Cell& cell2) {
    const int32_t kind = matrix(cell1.row, cell1.col);
    if (kind == 0 || matrix(cell2.row, cell2.col) != kind || cell1 == cell2) {
        return {};
    }
    if (cell1.row == cell2.row && CheckLineX(matrix, cell1.col, cell2.col, cell1.row)) {
        return {cell1, cell2};
    }
    if (cell1.col == cell2.col && CheckLineY(matrix, cell1.row, cell2.row, cell2.col)) {
        return {cell1, cell2};
    }
    if (const int32_t y = CheckRectX(matrix, cell1, cell2); y != -1) {
        return ViaColumn(cell1, cell2, y);
    }
    if (const int32_t x = CheckRectY(matrix, cell1, cell2); x != -1) {
        return ViaRow(cell1, cell2, x);
    }
    for (const int32_t type : {+1, -1}) {
        if (const int32_t y = CheckMoreLineX(matrix, cell1, cell2, type); y != -1) {
            return ViaColumn(cell1, cell2, y);
        }
    }
    for (const int32_t type : {+1, -1}) {
        if (const int32_t x = CheckMoreLineY(matrix, cell1, cell2, type); x != -1) {
            return ViaRow(cell1, cell2, x);
        }
    }
    return {};
}

std::map<int32_t, int32_t> CoreGame::GetAvailablePair(const Matrix& matrix) {
    const int32_t rows = matrix.Rows();
    const int32_t cols = matrix.Cols();
    for (int32_t r1 = 1; r1 < rows - 1; ++r1) {
        for (int32_t c1 = 1; c1 < cols - 1; ++c1) {
            const int32_t kind = matrix(r1, c1);
            if (kind == 0) {
                continue;
            }
            const Cell first{r1, c1};
            // A partner earlier in the scan was tried with the roles swapped, and a connection
            // is found from either end, so the search starts right after the first cell.
            for (int32_t r2 = r1; r2 < rows - 1; ++r2) {
                for (int32_t c2 = r2 == r1 ? c1 + 1 : 1; c2 < cols - 1; ++c2) {
                    // Only a tile of the same kind can connect; skipping the rest early keeps a
                    // dead board's full scan cheap.
                    if (matrix(r2, c2) != kind) {
                        continue;
                    }
                    const Cell partner{r2, c2};
                    if (!GetWayBetweenTwoCell(matrix, first, partner).empty()) {
                        return {{BaseUtil::GetCellId(first, rows, cols),
                                 BaseUtil::GetCellId(partner, rows, cols)}};
                    }
                }
            }
        }
    }
    return {};
}

}  // namespace pawpair
