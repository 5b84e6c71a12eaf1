#pragma once

#include <cstdint>

namespace pawpair::engine {

// Objects and colliders sit on one of 32 layers (0 to 31); ray casts and cameras take a mask of
// the layers they look at.
inline constexpr int kDefaultLayer = 0;
inline constexpr int kLayerCount = 32;

struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {Bit(layer)}; }

    constexpr bool Contains(int layer) const { return (bits & Bit(layer)) != 0; }
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }

  private:
    // A layer outside 0..31 belongs to no mask.
    static constexpr uint32_t Bit(int layer) {
        return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u;
    }
};

}  // namespace pawpair::engine
