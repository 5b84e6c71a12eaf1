/*
 * Chooses the save mode for a difficulty and turns summed counts into per-level counters.
 */
#include "bench/level_run.h"

#include "game/flow/settings.h"

namespace pawpair::bench {

void SelectSaveSet(DifficultLevel difficulty) {
    Settings::SetSaveMode(difficulty == DifficultLevel::Hard ? 1 : 0);
}

void ReportPerLevel(benchmark::State& state, const LevelCounts& counts) {
    for (const auto& [name, total] : counts) {
        // kAvgIterations divides by the iterations: 3,300 frames over 3 give 1,100.
        state.counters[name + "/level"] =
            benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
    }
}

}  // namespace pawpair::bench
