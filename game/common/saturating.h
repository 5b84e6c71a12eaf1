#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pawpair {

// Scores, coins and counts are stored as 32-bit integers; arithmetic on them stops at the limits
// instead of overflowing (undefined for a signed int) or wrapping round to a nonsense value.
constexpr int32_t SaturatingAdd(int32_t value, int64_t delta) {
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // |delta| is clamped first so that the sum itself cannot overflow 64 bits.
    const int64_t step = std::clamp<int64_t>(delta, kMin - kMax, kMax - kMin);
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + step, kMin, kMax));
}

constexpr int32_t SaturatingProduct(int32_t a, int32_t b) {
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} * int64_t{b}, kMin, kMax));
}

}  // namespace pawpair
