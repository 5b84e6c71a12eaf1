#pragma once

#include <cstdint>
#include <vector>

#include "game/board/cell.h"
#include "game/board/matrix.h"

namespace pawpair {

// How the board tightens after a pair is removed. Levels cycle through the values in this order.
enum class GameStrategy : int32_t {
    Normal = 1,
    Bottom = 2,
    Top = 3,
    Left = 4,
    Right = 5,
    LeftAndRight = 6,
    TopAndBottom = 7,
    XCenter = 8,
    YCenter = 9,
};

// A level's collapse strategy. Implementations are stateless.
class IGameStrategy {
  public:
    virtual ~IGameStrategy() = default;

    // Removes the pair at the two interior cells and slides the remaining tiles, in place. Returns
    // every cell whose value the removal changed, the two removed cells always among them (a tile
    // of the same kind may have slid into one), each once: the tiles a view must refresh. A cell
    // outside the interior throws std::out_of_range before anything changes.
    virtual std::vector<Cell> DoPair(Matrix& matrix, const Cell& cell1,
                                     const Cell& cell2) const = 0;
};

}  // namespace pawpair
