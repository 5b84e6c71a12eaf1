#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/rng.h"

namespace pawpair::engine {

class Object;
class World;

// A world's random streams, all from the run's seed (unpredictable unless seeded): the cosmetic
// stream for what only looks random (effects, decor, walking pets), the rules stream for the
// draws that decide what the player gets (the wheel, the rewards), and streams derived by key for
// what must not depend on anything drawn before it (a level's deal and reshuffles). Cosmetic draws
// never move the rules' streams, so a seed means the same game whatever the player's timing.
class RandomStreams {
  public:
    explicit RandomStreams(World& world);

    // Starts every stream afresh from `seed`.
    void Seed(uint64_t seed);
    uint64_t seed() const { return seed_; }
    // How often the streams were started afresh: what counts draws of derived streams (a level's
    // deals) starts over when this moves.
    uint64_t seedings() const { return seedings_; }

    Rng& cosmetic() { return cosmetic_; }
    Rng& rules() { return rules_; }
    // A stream of its own for these keys under the run's seed; the same keys give the same stream.
    Rng Stream(std::initializer_list<uint64_t> keys) const { return Rng::Derived(seed_, keys); }

    // The current world's streams.
    static RandomStreams& Current();
    // The streams of the object's own world (the current one while it is detached).
    static RandomStreams& Of(const Object& object);

  private:
    uint64_t seed_;
    uint64_t seedings_ = 0;
    Rng cosmetic_;
    Rng rules_;
};

}  // namespace pawpair::engine
