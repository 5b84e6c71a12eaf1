/*
 * Makes one pass over the interior tiles, offers each the first eligible partner in scan order and
 * swaps the two on a random draw. Swaps take effect at once, so later cells see them, and they are
 * returned in order: replaying them on the old board gives the new one.
 */
#include <optional>
#include <utility>

#include "game/board/core_game.h"

namespace pawpair {

std::vector<std::pair<Cell, Cell>> CoreGame::ReshufflePass(Matrix& matrix, int32_t notBarrier,
                                                           engine::Rng& random) {
    std::vector<std::pair<Cell, Cell>> swaps;
    const int32_t lastRow = matrix.Rows() - 2;
    const int32_t lastCol = matrix.Cols() - 2;
    for (int32_t r = 1; r <= lastRow; ++r) {
        for (int32_t c = 1; c <= lastCol; ++c) {
            if (matrix(r, c) <= notBarrier) {
                continue;
            }
            // The partner may lie in an earlier row when it lies in a later column.
            std::optional<Cell> partner;
            for (int32_t r2 = 1; r2 <= lastRow && !partner; ++r2) {
                for (int32_t c2 = 1; c2 <= lastCol; ++c2) {
                    if (matrix(r2, c2) > notBarrier && (r2 > r || c2 > c)) {
                        partner = Cell{r2, c2};
                        break;
                    }
                }
            }
            // The draw is made only when a partner exists, so the number of draws depends on the
            // board.
            if (partner && random.Range(0, 2) == 0) {
                std::swap(matrix(r, c), matrix(partner->row, partner->col));
                swaps.emplace_back(Cell{r, c}, *partner);
            }
        }
    }
    return swaps;
}

}  // namespace pawpair
