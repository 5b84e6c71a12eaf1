#include "engine/core/random.h"

#include <random>

namespace pawpair::engine {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

}  // namespace

int32_t Random::Range(int32_t min, int32_t maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    return std::uniform_int_distribution<int32_t>{min, maxExclusive - 1}(Generator());
}

float Random::Range(float min, float max) {
    if (max <= min) {
        return min;
    }
    return std::uniform_real_distribution<float>{min, max}(Generator());
}

Vector3 Random::InsideUnitSphere() {
    // Points of the enclosing cube, kept when inside the ball: uniform in the ball, and about
    // half of the draws are kept.
    std::uniform_real_distribution<float> coordinate{-1.0f, 1.0f};
    for (;;) {
        const Vector3 p{coordinate(Generator()), coordinate(Generator()), coordinate(Generator())};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) {
            return p;
        }
    }
}

void Random::Seed(uint64_t seed) {
    Generator().seed(seed);
}

}  // namespace pawpair::engine
