// One whole level played headless through the board view, frame by frame at the fixed 1/60 s: a
// bot picks an available pair from the manager's board, presses and releases the pointer on both
// tiles' screen points, and steps frames until the level takes taps again, with every timing of
// the removal, the collapse refresh and the reshuffle notice; nothing is drawn. CPU per level,
// from the launch to the win.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/random.h"
#include "game/flow/settings.h"
#include "game/presentation/board/board_test_support.h"

namespace pawpair {
namespace {

// Far beyond a level's frames, so a stuck bot ends the run.
constexpr int kFrameLimit = 60 * 60 * 10;

void PlayOneLevel(benchmark::State& state, DifficultLevel difficulty) {
    int64_t frames = 0;
    int64_t pairs = 0;
    int64_t missed = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Random::Seed(seed++);
        auto world = std::make_unique<testing::BoardWorld>();
        Settings::SetSaveMode(difficulty == DifficultLevel::Hard ? 1 : 0);
        state.ResumeTiming();

        world->Launch(difficulty);
        engine::HeadlessDriver& driver = world->driver;
        int frame = 0;
        while (world->manager->state() != GameState::EndLevel && frame < kFrameLimit) {
            const auto pair = world->manager->state() == GameState::EnterLevel
                                  ? testing::AvailablePair(*world->manager)
                                  : std::nullopt;
            const auto first = pair ? world->view->CellScreenPoint(pair->first.row, pair->first.col)
                                    : std::nullopt;
            const auto second =
                pair ? world->view->CellScreenPoint(pair->second.row, pair->second.col)
                     : std::nullopt;
            if (!first || !second) {
                driver.RunFrames(1);
                ++frame;
                continue;
            }
            world->TapAt(*first);
            world->TapAt(*second);
            frame += 4;
            if (world->manager->state() == GameState::Matching) {
                ++pairs;
            } else {
                // A press that landed beside its tile while the camera was still moving.
                ++missed;
                world->view->ClearSelection();
            }
        }
        if (world->manager->state() != GameState::EndLevel) {
            state.SkipWithError("the bot did not clear the level");
            break;
        }
        frames += frame;

        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    const auto perLevel = [](int64_t value) {
        return benchmark::Counter(static_cast<double>(value), benchmark::Counter::kAvgIterations);
    };
    state.counters["frames/level"] = perLevel(frames);
    state.counters["pairs/level"] = perLevel(pairs);
    state.counters["missed/level"] = perLevel(missed);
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
