#pragma once

#include <functional>
#include <string>

#include "app/sim_options.h"
#include "app/sim_record.h"
#include "app/sim_soak.h"

namespace pawpair::app {

// What a process learnt of its world while it played its share.
struct ShareReport {
    std::string error;  // what stopped it; empty when every run was played
    LeakWatch leaks;
};

// Plays the runs of `share` one after another in one world of this process, each with the world
// and the player seeded from (seed, difficulty, level, run), so that a run's record does not
// depend on which runs the process played before it; a visit to the home screen comes before
// every options.homeEvery-th run after the first. Each record goes to `take` as it is made. Stops
// at a run that could not be played or at a scene switch that left more alive than the first of
// its kind.
ShareReport PlayShare(const SimOptions& options, const Share& share,
                      const std::function<void(const LevelRecord&)>& take);

}  // namespace pawpair::app
