#include "engine/core/random_streams.h"

#include "engine/core/world.h"

namespace pawpair::engine {
namespace {

// The keys that set the world's two running streams apart from each other and from the streams
// derived by callers, whose keys start with a key of their own.
constexpr uint64_t kCosmeticKey = 0xC05E71C;
constexpr uint64_t kRulesKey = 0x2A1E5;

}  // namespace

RandomStreams::RandomStreams(World&)
    : seed_(UnpredictableSeed()),
      cosmetic_(Rng::Derived(seed_, {kCosmeticKey})),
      rules_(Rng::Derived(seed_, {kRulesKey})) {}

void RandomStreams::Seed(uint64_t seed) {
    seed_ = seed;
    ++seedings_;
    cosmetic_ = Rng::Derived(seed_, {kCosmeticKey});
    rules_ = Rng::Derived(seed_, {kRulesKey});
}

RandomStreams& RandomStreams::Current() {
    return World::Current().Service<RandomStreams>();
}

RandomStreams& RandomStreams::Of(const Object& object) {
    return WorldOf(object).Service<RandomStreams>();
}

}  // namespace pawpair::engine
