#pragma once

#include <cstdint>

namespace pawpair {

struct Consts {
    // Value of an empty cell; the path finder treats anything above it as a blocking tile.
    static constexpr int32_t NotBarrier = 0;
    // Lowest kind count of a random board.
    static constexpr int32_t kindCountBase = 31;
    // Kind count of a board dealt without one: kinds 1 to 31.
    static constexpr int32_t kindNum = 32;
    // World units per board cell before the view's 0.8 spacing: the cell pitch is Scale x 0.8.
    static constexpr float Scale = 6.0f;
};

}  // namespace pawpair
