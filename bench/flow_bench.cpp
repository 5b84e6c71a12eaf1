// One whole level of the time mode played headless, frame by frame at the fixed 1/60 s, by a bot
// that takes the first available pair whenever the level takes taps, with the board view's
// removal timing and the two-second reshuffle notice; nothing is drawn. CPU per level, from the
// deal to the win.

#include <benchmark/benchmark.h>

#include "bench/level_run.h"
#include "game/flow/flow_test_support.h"

namespace pawpair {
namespace {

struct BotWorld : testing::FlowWorld {
    testing::PairBot& bot = manager->gameObject().AddComponent<testing::PairBot>();
    BotWorld() { bot.manager = *manager; }
};

void PlayOneLevel(benchmark::State& state, DifficultLevel difficulty) {
    bench::PlayLevels<BotWorld>(
        state, difficulty,
        [](BotWorld& world, bench::LevelCounts&) {
            world.Step();
            return 1;
        },
        [](BotWorld& world, bench::LevelCounts& counts) { counts["pairs"] += world.bot.pairs; });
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
