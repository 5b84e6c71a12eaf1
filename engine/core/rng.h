#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace pawpair::engine {

// A random stream as a value: its whole state is in the object, so it copies, replays and can be
// handed to pure code. The generator (xoshiro256**) and the distributions on it are our own, not
// the standard library's, whose distributions differ between C++ libraries: a seed draws the same
// numbers on every platform and compiler.
class Rng {
  public:
    explicit Rng(uint64_t seed);
    // A stream of its own for each list of keys under one seed: the same seed and keys give the
    // same stream, and streams of different keys do not follow one another.
    static Rng Derived(uint64_t seed, std::initializer_list<uint64_t> keys);

    uint64_t NextU64();
    // A uniform integer in [min, maxExclusive). Returns min when the range is empty.
    int32_t Range(int32_t min, int32_t maxExclusive);
    // A uniform float in [min, max].
    float Range(float min, float max);
    // A point uniformly distributed inside the ball of radius 1 around the origin.
    Vector3 InsideUnitSphere();

    // Fisher-Yates: every order equally likely, and the same order for the same stream.
    template <class RandomIt>
    void Shuffle(RandomIt first, RandomIt last) {
        const auto count = std::distance(first, last);
        for (auto i = count - 1; i > 0; --i) {
            const auto j = Range(0, static_cast<int32_t>(i + 1));
            using std::swap;
            swap(first[i], first[j]);
        }
    }

    friend bool operator==(const Rng&, const Rng&) = default;

  private:
    uint64_t state_[4];
};

// A seed from the system's entropy source, different on every call: for a run that was not given
// one, and for what must never repeat (an identifier).
uint64_t UnpredictableSeed();

}  // namespace pawpair::engine
