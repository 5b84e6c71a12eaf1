// Costs of the board rules on the Hard board (15 x 10 with the border ring, 13 x 8 tiles), the
// largest the game deals.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "engine/core/rng.h"
#include "game/board/board.h"

namespace pawpair {
namespace {

constexpr int32_t kRows = 15;
constexpr int32_t kCols = 10;

Matrix FullHardBoard() {
    engine::Rng random{1};
    return CoreGame::CreateMatrix(kRows, kCols, random);
}

// A full board with no pair: every tile on the outer ring of the interior (which could reach
// its neighbours on the same side through the border ring) has a kind of its own, and inside
// that ring the kinds repeat in a pattern that never puts two equal tiles side by side, so each
// of the many same-kind pairs runs the path search to its end.
Matrix DeadFullHardBoard() {
    Matrix board{kRows, kCols};
    int32_t ownKind = 100;
    for (int32_t r = 1; r < kRows - 1; ++r) {
        for (int32_t c = 1; c < kCols - 1; ++c) {
            const bool outerRing = r == 1 || c == 1 || r == kRows - 2 || c == kCols - 2;
            board(r, c) = outerRing ? ownKind++ : 1 + (r + 2 * c) % 5;
        }
    }
    return board;
}

// A Hard board played out with the Normal strategy until no pair is left, as the game meets it
// before a reshuffle.
Matrix PlayedOutDeadHardBoard(benchmark::State& state) {
    const NormalStrategy normal;
    for (uint64_t seed = 1; seed < 1000; ++seed) {
        engine::Rng random{seed};
        Matrix board = CoreGame::CreateMatrix(kRows, kCols, random);
        int32_t tiles = (kRows - 2) * (kCols - 2);
        for (auto pair = CoreGame::GetAvailablePair(board); !pair.empty();
             pair = CoreGame::GetAvailablePair(board)) {
            normal.DoPair(board, BaseUtil::GetCellById(pair.begin()->first, kRows, kCols),
                          BaseUtil::GetCellById(pair.begin()->second, kRows, kCols));
            tiles -= 2;
        }
        // A board left with a handful of tiles says little about the cost of the scan.
        if (tiles >= 40) {
            state.counters["tiles"] = tiles;
            return board;
        }
    }
    state.SkipWithError("no seed played out to a dead board");
    return Matrix{kRows, kCols};
}

void BM_PathQuery_FullBoardThroughTheBorder(benchmark::State& state) {
    // Two tiles at the ends of the bottom row: every path shape is tried before the last one,
    // the U through the border row, fits.
    Matrix board = FullHardBoard();
    const Cell left{1, 1};
    const Cell right{1, kCols - 2};
    board(right.row, right.col) = board(left.row, left.col);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CoreGame::GetWayBetweenTwoCell(board, left, right));
    }
}
BENCHMARK(BM_PathQuery_FullBoardThroughTheBorder);

void BM_PathQuery_FullBoardBlocked(benchmark::State& state) {
    Matrix board = FullHardBoard();
    const Cell a{4, 3};
    const Cell b{10, 6};
    board(b.row, b.col) = board(a.row, a.col);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CoreGame::GetWayBetweenTwoCell(board, a, b));
    }
}
BENCHMARK(BM_PathQuery_FullBoardBlocked);

void BM_GetAvailablePair_OnlyPairLast(benchmark::State& state) {
    Matrix board = DeadFullHardBoard();
    board(kRows - 2, kCols - 3) = 1000;
    board(kRows - 2, kCols - 2) = 1000;
    if (CoreGame::GetAvailablePair(board) !=
        std::map<int32_t, int32_t>{
            {BaseUtil::GetCellId(Cell{kRows - 2, kCols - 3}, kRows, kCols),
             BaseUtil::GetCellId(Cell{kRows - 2, kCols - 2}, kRows, kCols)}}) {
        state.SkipWithError("the board's only pair is not the last one");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(CoreGame::GetAvailablePair(board));
    }
}
BENCHMARK(BM_GetAvailablePair_OnlyPairLast)->Unit(benchmark::kMicrosecond);

void BM_GetAvailablePair_DeadFullBoard(benchmark::State& state) {
    const Matrix board = DeadFullHardBoard();
    if (!CoreGame::GetAvailablePair(board).empty()) {
        state.SkipWithError("the board has a pair");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(CoreGame::GetAvailablePair(board));
    }
}
BENCHMARK(BM_GetAvailablePair_DeadFullBoard)->Unit(benchmark::kMicrosecond);

void BM_GetAvailablePair_DeadPlayedOutBoard(benchmark::State& state) {
    const Matrix board = PlayedOutDeadHardBoard(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CoreGame::GetAvailablePair(board));
    }
}
BENCHMARK(BM_GetAvailablePair_DeadPlayedOutBoard)->Unit(benchmark::kMicrosecond);

void BM_CreateMatrix_Hard(benchmark::State& state) {
    engine::Rng random{7};
    for (auto _ : state) {
        benchmark::DoNotOptimize(CoreGame::CreateMatrix(kRows, kCols, random));
    }
}
BENCHMARK(BM_CreateMatrix_Hard)->Unit(benchmark::kMicrosecond);

// The cost of a slide does not depend on what the cells hold, so the same pair is removed from
// the same board over and over. The two cells share a column and lie in different halves.
void BM_DoPair(benchmark::State& state) {
    const auto kind = static_cast<GameStrategy>(state.range(0));
    const std::unique_ptr<IGameStrategy> strategy = StrategyFactory::CreateInstance(kind);
    Matrix board = FullHardBoard();
    const Cell cell1{2, 3};
    const Cell cell2{11, 3};
    for (auto _ : state) {
        strategy->DoPair(board, cell1, cell2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DoPair)->DenseRange(1, 9)->ArgName("strategy");

}  // namespace
}  // namespace pawpair
