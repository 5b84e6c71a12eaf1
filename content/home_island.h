#pragma once

#include "engine/core/game_object.h"

namespace pawpair::content {

// The layer of the island's walkable ground; the pets stay on the default layer.
inline constexpr int kIslandLayer = 8;

// Adds the home screen's world under its root: the main camera looking down at the island from
// the front, the mint sky behind, the island in the lower quarter of the screen with trees along
// its back, its walkable ground (a NavSurface on kIslandLayer), the PetGenerator at its middle
// and the PlayerController that picks pets up.
void AddHomeIsland(engine::GameObject& root);

}  // namespace pawpair::content
