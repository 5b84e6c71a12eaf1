#pragma once

#include <string>

#include "engine/core/math.h"

namespace pawpair {

// How one tile kind looks in a theme.
struct TileData {
    // Resource path of the model template the board view instantiates on the tile.
    std::string model;
    // Added to the model's resting place above the tile base, in the tile's local units.
    engine::Vector3 offset;
};

}  // namespace pawpair
