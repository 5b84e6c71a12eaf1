#pragma once

#include <cstdint>

#include "app/sim_options.h"
#include "engine/core/rng.h"

namespace pawpair::app {

// The modelled player's own draws, from a stream of its own: the game's streams never move them,
// and they never move the game's.
class ModelledPlayer {
  public:
    ModelledPlayer(const PlayerModel& model, engine::Rng rng) : model_{model}, rng_{rng} {}

    const PlayerModel& model() const { return model_; }
    // Seconds until it has found a pair: log-normal with the model's mean and spread; 0 for a
    // mean of 0.
    double ThinkSeconds();
    // This attempt taps a wrong tile.
    bool Misses();
    // A uniform index below `count` (at least 1): which wrong tile.
    int32_t Pick(int32_t count);

  private:
    // Uniform in (0, 1): never 0, so that its logarithm is finite.
    double Uniform();

    PlayerModel model_;
    engine::Rng rng_;
};

}  // namespace pawpair::app
