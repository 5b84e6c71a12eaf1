#include <algorithm>
#include <utility>

#include "game/board/base_util.h"
#include "game/board/consts.h"
#include "game/board/core_game.h"

namespace pawpair {
namespace {

// The one emptiness test of every search: a path may cross or turn only in a cell that holds no
// tile. Any other value blocks, so a value that no board should hold never opens a way.
bool IsEmpty(int32_t value) {
    return value == Consts::NotBarrier;
}

// The searches read the board along one axis. With Lanes::Rows a lane is a row and a position a
// column; with Lanes::Columns the other way round. Each search is written once over lanes and
// positions and serves both axes; Crosswise names the other axis, along which its connector runs.
enum class Lanes { Rows, Columns };

constexpr Lanes Crosswise(Lanes lanes) {
    return lanes == Lanes::Rows ? Lanes::Columns : Lanes::Rows;
}

template <Lanes kLanes>
int32_t ValueAt(const Matrix& matrix, int32_t lane, int32_t position) {
    if constexpr (kLanes == Lanes::Rows) {
        return matrix(lane, position);
    } else {
        return matrix(position, lane);
    }
}

template <Lanes kLanes>
int32_t LaneOf(const Cell& cell) {
    return kLanes == Lanes::Rows ? cell.row : cell.col;
}

template <Lanes kLanes>
int32_t PositionOf(const Cell& cell) {
    return kLanes == Lanes::Rows ? cell.col : cell.row;
}

template <Lanes kLanes>
int32_t PositionCount(const Matrix& matrix) {
    return kLanes == Lanes::Rows ? matrix.Cols() : matrix.Rows();
}

// The cell with the smaller position first; on equal positions cell1 stays first.
template <Lanes kLanes>
std::pair<const Cell&, const Cell&> ByPosition(const Cell& cell1, const Cell& cell2) {
    if (PositionOf<kLanes>(cell2) < PositionOf<kLanes>(cell1)) {
        return {cell2, cell1};
    }
    return {cell1, cell2};
}

// No tile along the lane strictly between the two positions (either order).
template <Lanes kLanes>
bool IsClearRun(const Matrix& matrix, int32_t lane, int32_t position1, int32_t position2) {
    const auto [low, high] = std::minmax(position1, position2);
    for (int32_t position = low + 1; position < high; ++position) {
        if (!IsEmpty(ValueAt<kLanes>(matrix, lane, position))) {
            return false;
        }
    }
    return true;
}

// The position, within the two cells' span, of a connector across the lanes: the near cell runs
// along its lane to the connector, across to the far cell's lane and along it to the far cell.
// The smallest qualifying position wins; -1 when there is none.
template <Lanes kLanes>
int32_t FindConnectorWithin(const Matrix& matrix, const Cell& cell1, const Cell& cell2) {
    constexpr Lanes kAcross = Crosswise(kLanes);
    const auto [near, far] = ByPosition<kLanes>(cell1, cell2);
    const int32_t nearLane = LaneOf<kLanes>(near);
    const int32_t farLane = LaneOf<kLanes>(far);
    const int32_t first = PositionOf<kLanes>(near);
    const int32_t last = PositionOf<kLanes>(far);
    for (int32_t position = first; position <= last; ++position) {
        // Every later connector needs this cell of the near cell's lane to be empty as well.
        if (position > first && !IsEmpty(ValueAt<kLanes>(matrix, nearLane, position))) {
            return -1;
        }
        if ((IsEmpty(ValueAt<kLanes>(matrix, farLane, position)) || position == last) &&
            IsClearRun<kAcross>(matrix, position, nearLane, farLane) &&
            IsClearRun<kLanes>(matrix, farLane, position, last)) {
            return position;
        }
    }
    return -1;
}

// The position, beyond the two cells' span, of a U-shaped connector across the lanes; `type` +1
// searches past the higher position, -1 past the lower. The nearest qualifying position wins; -1
// when there is none.
template <Lanes kLanes>
int32_t FindConnectorBeyond(const Matrix& matrix, const Cell& cell1, const Cell& cell2,
                            int32_t type) {
    constexpr Lanes kAcross = Crosswise(kLanes);
    const auto [near, far] = ByPosition<kLanes>(cell1, cell2);
    const int32_t nearLane = LaneOf<kLanes>(near);
    const int32_t farLane = LaneOf<kLanes>(far);
    const int32_t low = PositionOf<kLanes>(near);
    const int32_t high = PositionOf<kLanes>(far);
    // The cell that first leaves the span runs along its own lane past the other's position.
    const int32_t anchorLane = type > 0 ? nearLane : farLane;
    const int32_t start = type > 0 ? high : low;
    if (!IsEmpty(ValueAt<kLanes>(matrix, anchorLane, start)) && low != high) {
        return -1;
    }
    if (!IsClearRun<kLanes>(matrix, anchorLane, low, high)) {
        return -1;
    }
    // On a board with an empty border ring the search ends on the border at the latest; the
    // bound keeps a tile in the ring from walking it off the board.
    const int32_t count = PositionCount<kLanes>(matrix);
    for (int32_t position = start + type; position >= 0 && position < count; position += type) {
        if (!IsEmpty(ValueAt<kLanes>(matrix, nearLane, position)) ||
            !IsEmpty(ValueAt<kLanes>(matrix, farLane, position))) {
            return -1;
        }
        if (IsClearRun<kAcross>(matrix, position, nearLane, farLane)) {
            return position;
        }
    }
    return -1;
}

std::vector<Cell> ViaColumn(const Cell& cell1, const Cell& cell2, int32_t y) {
    return {cell1, Cell{cell1.row, y}, Cell{cell2.row, y}, cell2};
}

std::vector<Cell> ViaRow(const Cell& cell1, const Cell& cell2, int32_t x) {
    return {cell1, Cell{x, cell1.col}, Cell{x, cell2.col}, cell2};
}

// The search itself, for two cells on the board. The path shapes in the order they are tried:
// one straight segment, a connector within the cells' span (column, then row), then a U-shaped
// connector beyond it (column to the right and left, then row above and below).
std::vector<Cell> WayBetween(const Matrix& matrix, const Cell& cell1, const Cell& cell2) {
    const int32_t kind = matrix(cell1.row, cell1.col);
    if (IsEmpty(kind) || matrix(cell2.row, cell2.col) != kind || cell1 == cell2) {
        return {};
    }
    constexpr Lanes kRows = Lanes::Rows;
    constexpr Lanes kColumns = Lanes::Columns;
    if (cell1.row == cell2.row && IsClearRun<kRows>(matrix, cell1.row, cell1.col, cell2.col)) {
        return {cell1, cell2};
    }
    if (cell1.col == cell2.col && IsClearRun<kColumns>(matrix, cell2.col, cell1.row, cell2.row)) {
        return {cell1, cell2};
    }
    if (const int32_t y = FindConnectorWithin<kRows>(matrix, cell1, cell2); y != -1) {
        return ViaColumn(cell1, cell2, y);
    }
    if (const int32_t x = FindConnectorWithin<kColumns>(matrix, cell1, cell2); x != -1) {
        return ViaRow(cell1, cell2, x);
    }
    for (const int32_t type : {+1, -1}) {
        if (const int32_t y = FindConnectorBeyond<kRows>(matrix, cell1, cell2, type); y != -1) {
            return ViaColumn(cell1, cell2, y);
        }
    }
    for (const int32_t type : {+1, -1}) {
        if (const int32_t x = FindConnectorBeyond<kColumns>(matrix, cell1, cell2, type); x != -1) {
            return ViaRow(cell1, cell2, x);
        }
    }
    return {};
}

}  // namespace

bool CoreGame::CheckLineX(const Matrix& matrix, int32_t y1, int32_t y2, int32_t x) {
    return IsClearRun<Lanes::Rows>(matrix, x, y1, y2);
}

bool CoreGame::CheckLineY(const Matrix& matrix, int32_t x1, int32_t x2, int32_t y) {
    return IsClearRun<Lanes::Columns>(matrix, y, x1, x2);
}

int32_t CoreGame::CheckRectX(const Matrix& matrix, const Cell& cell1, const Cell& cell2) {
    return FindConnectorWithin<Lanes::Rows>(matrix, cell1, cell2);
}

int32_t CoreGame::CheckRectY(const Matrix& matrix, const Cell& cell1, const Cell& cell2) {
    return FindConnectorWithin<Lanes::Columns>(matrix, cell1, cell2);
}

int32_t CoreGame::CheckMoreLineX(const Matrix& matrix, const Cell& cell1, const Cell& cell2,
                                 int32_t type) {
    return FindConnectorBeyond<Lanes::Rows>(matrix, cell1, cell2, type);
}

int32_t CoreGame::CheckMoreLineY(const Matrix& matrix, const Cell& cell1, const Cell& cell2,
                                 int32_t type) {
    return FindConnectorBeyond<Lanes::Columns>(matrix, cell1, cell2, type);
}

std::vector<Cell> CoreGame::GetWayBetweenTwoCell(const Matrix& matrix, const Cell& cell1,
                                                 const Cell& cell2) {
    // The cells come from taps and stored games: refuse one off the board before any read.
    matrix.RequireContains(cell1.row, cell1.col);
    matrix.RequireContains(cell2.row, cell2.col);
    return WayBetween(matrix, cell1, cell2);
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
                    if (!WayBetween(matrix, first, partner).empty()) {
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
