/*
 * Turns a count of deals for each difficulty and level into the last key of a derived random
 * stream, so equal counts under one seed give equal streams.
 */
#include "game/flow/level_streams.h"

#include "engine/core/random_streams.h"
#include "engine/core/world.h"

namespace pawpair {

LevelStreams::LevelStreams(engine::World& world) : world_{world} {}

engine::Rng LevelStreams::NextDeal(DifficultLevel difficulty, int32_t level) {
    const engine::RandomStreams& streams = world_.Service<engine::RandomStreams>();
    if (streams.seedings() != seeding_) {
        seeding_ = streams.seedings();
        deals_.clear();
    }
    // A level not dealt yet starts at 0, as operator[] zero-initializes a new count.
    uint64_t& deal = deals_[{difficulty, level}];
    const engine::Rng stream =
        streams.Stream({kLevelKey, static_cast<uint64_t>(difficulty),
                        static_cast<uint64_t>(static_cast<uint32_t>(level)), deal});
    ++deal;
    return stream;
}

}  // namespace pawpair
