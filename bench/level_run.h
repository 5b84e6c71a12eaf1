#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/random_streams.h"
#include "engine/core/world.h"
#include "game/common/difficult_level.h"
#include "game/common/game_state.h"

namespace pawpair::bench {

// Far beyond a level's frames (a Hard level takes about 1,100), so a stuck bot ends the run.
inline constexpr int kLevelFrameLimit = 60 * 60 * 10;

// Counts a level's play adds to, summed over the iterations and reported per level.
using LevelCounts = std::map<std::string, int64_t>;

// Selects the save set of `difficulty` in the world's store, as the home screen does before a
// level starts.
void SelectSaveSet(DifficultLevel difficulty);

// "frames/level" and every count of `counts`, averaged over the iterations.
void ReportPerLevel(benchmark::State& state, const LevelCounts& counts);

// Times one whole level per iteration from its launch to the win: a fresh `World` (made, like
// its teardown, outside the timing) is launched at `difficulty`, and `play(world, counts)` runs
// some frames of the bot and returns how many, until the manager reaches EndLevel; then
// `tally(world, counts)` adds what the world counted itself.
template <typename World, typename Play, typename Tally = void (*)(World&, LevelCounts&)>
void PlayLevels(
    benchmark::State& state, DifficultLevel difficulty, Play play,
    Tally tally = [](World&, LevelCounts&) {}) {
    LevelCounts counts{{"frames", 0}};
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        const uint64_t levelSeed = seed++;
        auto world = std::make_unique<World>();
        world->driver.world().template Service<engine::RandomStreams>().Seed(levelSeed);
        SelectSaveSet(difficulty);
        state.ResumeTiming();

        world->Launch(difficulty);
        int frames = 0;
        while (world->manager->state() != GameState::EndLevel && frames < kLevelFrameLimit) {
            frames += play(*world, counts);
        }
        if (world->manager->state() != GameState::EndLevel) {
            state.SkipWithError("the bot did not clear the level");
            break;
        }
        counts["frames"] += frames;
        tally(*world, counts);

        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    ReportPerLevel(state, counts);
}

}  // namespace pawpair::bench
