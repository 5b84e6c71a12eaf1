// One whole level of the time mode played headless, frame by frame at the fixed 1/60 s, by a bot
// that takes the first available pair whenever the level takes taps, with the board view's
// removal timing and the two-second reshuffle notice; nothing is drawn. CPU per level, from the
// deal to the win.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/random.h"
#include "game/flow/flow_test_support.h"
#include "game/flow/settings.h"

namespace pawpair {
namespace {

// Far beyond a level's frames (a Hard level takes about 1,100), so a stuck bot ends the run.
constexpr int kFrameLimit = 60 * 60 * 10;

void PlayOneLevel(benchmark::State& state, DifficultLevel difficulty) {
    int64_t frames = 0;
    int64_t pairs = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Random::Seed(seed++);
        auto world = std::make_unique<testing::FlowWorld>();
        Settings::SetSaveMode(difficulty == DifficultLevel::Hard ? 1 : 0);
        auto& bot = world->manager->gameObject().AddComponent<testing::PairBot>();
        bot.manager = *world->manager;
        state.ResumeTiming();

        world->Launch(difficulty);
        int frame = 0;
        while (world->manager->state() != GameState::EndLevel && frame < kFrameLimit) {
            world->Step();
            ++frame;
        }
        if (world->manager->state() != GameState::EndLevel) {
            state.SkipWithError("the bot did not clear the level");
            break;
        }
        frames += frame;
        pairs += bot.pairs;

        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["frames/level"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["pairs/level"] =
        benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kAvgIterations);
}

void BM_NormalLevelOne(benchmark::State& state) {
    PlayOneLevel(state, DifficultLevel::Normal);
}
BENCHMARK(BM_NormalLevelOne)->Unit(benchmark::kMillisecond);

void BM_HardLevelOne(benchmark::State& state) {
    PlayOneLevel(state, DifficultLevel::Hard);
}
BENCHMARK(BM_HardLevelOne)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pawpair
