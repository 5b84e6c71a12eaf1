#include "engine/core/rng.h"

#include <random>

namespace pawpair::engine {
namespace {

// SplitMix64: spreads a seed over the generator's state, and mixes keys into a seed.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Rng::Rng(uint64_t seed) {
    for (uint64_t& word : state_) {
        word = SplitMix(seed);
    }
}

Rng Rng::Derived(uint64_t seed, std::initializer_list<uint64_t> keys) {
    uint64_t mixed = seed;
    for (uint64_t key : keys) {
        uint64_t k = key;
        mixed = SplitMix(mixed) ^ SplitMix(k);
    }
    return Rng{mixed};
}

uint64_t Rng::NextU64() {
    const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

int32_t Rng::Range(int32_t min, int32_t maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    const uint64_t span = static_cast<uint64_t>(int64_t{maxExclusive} - int64_t{min});
    // Draws below `threshold` would make the low values likelier than the rest: drawn again.
    const uint64_t threshold = (0 - span) % span;
    for (;;) {
        const uint64_t draw = NextU64();
        if (draw >= threshold) {
            return static_cast<int32_t>(int64_t{min} + static_cast<int64_t>(draw % span));
        }
    }
}

float Rng::Range(float min, float max) {
    if (max <= min) {
        return min;
    }
    // 24 random bits: every float of [0, 1) on a grid of 2^-24, the finest a float holds there.
    const float unit = static_cast<float>(NextU64() >> 40) * 0x1.0p-24f;
    const float value = min + (max - min) * unit;
    return value < max ? value : max;
}

uint64_t UnpredictableSeed() {
    std::random_device device;
    return (uint64_t{device()} << 32) ^ device();
}

Vector3 Rng::InsideUnitSphere() {
    // Points of the enclosing cube, kept when inside the ball: uniform in the ball, and about
    // half of the draws are kept.
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) {
            return p;
        }
    }
}

}  // namespace pawpair::engine
