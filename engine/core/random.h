#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace pawpair::engine {

// The process-wide uniform random source. It starts from an unpredictable seed; tests, bots and the
// `--seed` option of the programs seed it to replay a run exactly.
class Random {
  public:
    // A uniform integer in [min, maxExclusive). Returns min when the range is empty.
    static int32_t Range(int32_t min, int32_t maxExclusive);
    // A uniform float in [min, max].
    static float Range(float min, float max);
    // A point uniformly distributed inside the ball of radius 1 around the origin.
    static Vector3 InsideUnitSphere();
    static void Seed(uint64_t seed);
};

}  // namespace pawpair::engine
