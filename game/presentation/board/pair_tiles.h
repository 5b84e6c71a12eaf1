#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace pawpair {

// What DO_PAIR_FIRST and DO_PAIR carry: the two removed tile objects, first then second. A
// listener must expect either to be gone (a new layout frees the old tiles).
using PairTiles = std::vector<engine::WeakRef<engine::GameObject>>;

}  // namespace pawpair
