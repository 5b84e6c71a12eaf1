#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/core/rng.h"
#include "game/common/difficult_level.h"

namespace pawpair {

namespace engine {
class World;
}

// The random streams of a world's levels. Every deal of a level (its first board, then each
// reshuffle, each fresh board for it and each replay, in this world) draws from a stream of its
// own, derived from the run's seed (engine::RandomStreams), the difficulty, the level and the
// deal's number within it. Nothing else draws from these streams, so a seed deals the same boards
// whatever the player tapped, how long they took and what the effects drew meanwhile; and since
// the count of deals outlives the game scene, a replayed level gets a board of its own. Seeding
// the world's streams again starts the counts over, as it starts every stream over.
class LevelStreams {
  public:
    // The first key of every level stream, which sets them apart from the other derived streams.
    static constexpr uint64_t kLevelKey = 0x1E7E1;

    explicit LevelStreams(engine::World& world);

    // The stream of the next deal of the level.
    engine::Rng NextDeal(DifficultLevel difficulty, int32_t level);

  private:
    engine::World& world_;
    // The seeding of the world's streams that the counts belong to: a new seed deals afresh.
    uint64_t seeding_ = 0;
    // Deals drawn so far by difficulty and level.
    std::map<std::pair<DifficultLevel, int32_t>, uint64_t> deals_;
};

}  // namespace pawpair
