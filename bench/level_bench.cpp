// One whole level played headless through the board view, frame by frame at the fixed 1/60 s: a
// bot picks an available pair from the manager's board, presses and releases the pointer on both
// tiles' screen points, and steps frames until the level takes taps again, with every timing of
// the removal, the collapse refresh and the reshuffle notice; nothing is drawn. CPU per level,
// from the launch to the win.

#include <benchmark/benchmark.h>

#include "bench/level_run.h"
#include "game/presentation/board/board_test_support.h"

namespace pawpair {
namespace {

// The frames it ran: one while no pair can be tapped, else the four of the two taps.
int TapAPair(testing::BoardWorld& world, bench::LevelCounts& counts) {
    const auto pair = world.manager->state() == GameState::EnterLevel
                          ? testing::AvailablePair(*world.manager)
                          : std::nullopt;
    const auto first =
        pair ? world.view->CellScreenPoint(pair->first.row, pair->first.col) : std::nullopt;
    const auto second =
        pair ? world.view->CellScreenPoint(pair->second.row, pair->second.col) : std::nullopt;
    if (!first || !second) {
        world.driver.RunFrames(1);
        return 1;
    }
    world.TapAt(*first);
    world.TapAt(*second);
    if (world.manager->state() == GameState::Matching) {
        ++counts["pairs"];
    } else {
        // A press that landed beside its tile while the camera was still moving.
        ++counts["missed"];
        world.view->ClearSelection();
    }
    return 4;
}

void PlayOneLevel(benchmark::State& state, DifficultLevel difficulty) {
    bench::PlayLevels<testing::BoardWorld>(state, difficulty, TapAPair);
}

void BM_NormalLevelThroughTaps(benchmark::State& state) {
    PlayOneLevel(state, DifficultLevel::Normal);
}
BENCHMARK(BM_NormalLevelThroughTaps)->Unit(benchmark::kMillisecond);

void BM_HardLevelThroughTaps(benchmark::State& state) {
    PlayOneLevel(state, DifficultLevel::Hard);
}
BENCHMARK(BM_HardLevelThroughTaps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pawpair
