/*
 * Deals a random board by placing pairs of equal tiles on interior cells drawn from a list of free
 * ones. The sizes and the supply of pairs are checked before the first draw, so a refused deal
 * leaves the random stream untouched. The capacity check is also what lets the dealing loop end,
 * since that loop redraws whenever a kind is used up. The order of draws is part of the result:
 * changing it changes the board that a given stream deals.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/board/consts.h"
#include "game/board/core_game.h"

namespace pawpair {
namespace {

std::string SizeText(int32_t row, int32_t col) {
    return std::to_string(row) + " x " + std::to_string(col);
}

// Needs row and col of at least 2, as a negative difference would turn into a huge size in the
// reserve.
std::vector<Cell> InteriorCells(int32_t row, int32_t col) {
    std::vector<Cell> cells;
    cells.reserve(static_cast<size_t>(row - 2) * static_cast<size_t>(col - 2));
    for (int32_t r = 1; r < row - 1; ++r) {
        for (int32_t c = 1; c < col - 1; ++c) {
            cells.emplace_back(r, c);
        }
    }
    return cells;
}

// Writes kind into a free cell drawn at random and takes that cell off the list, which keeps its
// order so that a seeded deal replays exactly.
void PlaceOnRandomFreeCell(Matrix& matrix, std::vector<Cell>& freeCells, int32_t kind,
                           engine::Rng& random) {
    const int32_t index = random.Range(0, static_cast<int32_t>(freeCells.size()));
    const Cell cell = freeCells[static_cast<size_t>(index)];
    matrix(cell.row, cell.col) = kind;
    freeCells.erase(freeCells.begin() + index);
}

}  // namespace

int64_t CoreGame::PairCapacity(int32_t kindCount) {
    if (kindCount < 2) {
        return 0;
    }
    // This is half the tile cap, rounded up, and must match the dealing loop. Kind count 20 has
    // cap 5: a pair is still allowed at 0, 2 and 4 tiles, which makes three pairs.
    const int64_t pairsPerKind = (kindCount / 4 + 1) / 2;
    return (int64_t{kindCount} - 1) * pairsPerKind;
}

Matrix CoreGame::CreateMatrix(int32_t row, int32_t col, int32_t kindCount, engine::Rng& random) {
    if (row < 2 || col < 2) {
        throw std::invalid_argument("CoreGame::CreateMatrix : a " + SizeText(row, col) +
                                    " board has no room for its empty border ring");
    }
    // The division rounds down: 25 interior cells give 12 pairs and one cell stays empty.
    const int64_t pairCount = int64_t{row - 2} * int64_t{col - 2} / 2;
    if (pairCount > PairCapacity(kindCount)) {
        throw std::invalid_argument("CoreGame::CreateMatrix : a " + SizeText(row, col) +
                                    " board needs " + std::to_string(pairCount) +
                                    " pairs but kind count " + std::to_string(kindCount) +
                                    " supplies at most " + std::to_string(PairCapacity(kindCount)));
    }

    Matrix matrix{row, col};
    const int32_t cap = kindCount / 4;
    std::vector<int32_t> tally(static_cast<size_t>(std::max(kindCount, 0)) + 1, 0);
    std::vector<Cell> freeCells = InteriorCells(row, col);
    for (int64_t placed = 0; placed < pairCount;) {
        const int32_t kind = random.Range(1, kindCount);
        int32_t& count = tally[static_cast<size_t>(kind)];
        // The test comes before the pair is added, so an odd cap is exceeded by one tile. A
        // rejected kind has still consumed a draw.
        if (count >= cap) {
            continue;
        }
        count += 2;
        PlaceOnRandomFreeCell(matrix, freeCells, kind, random);
        PlaceOnRandomFreeCell(matrix, freeCells, kind, random);
        ++placed;
    }
    return matrix;
}

Matrix CoreGame::CreateMatrix(int32_t row, int32_t col, engine::Rng& random) {
    return CreateMatrix(row, col, Consts::kindNum, random);
}

}  // namespace pawpair
