#include "game/flow/level_streams.h"

#include "engine/core/random_streams.h"
#include "engine/core/world.h"

namespace pawpair {

LevelStreams::LevelStreams(engine::World& world) : world_{world} {}

engine::Rng LevelStreams::NextDeal(DifficultLevel difficulty, int32_t level) {
    uint64_t& deal = deals_[{difficulty, level}];
    const engine::Rng stream = world_.Service<engine::RandomStreams>().Stream(
        {kLevelKey, static_cast<uint64_t>(difficulty),
         static_cast<uint64_t>(static_cast<uint32_t>(level)), deal});
    ++deal;
    return stream;
}

}  // namespace pawpair
