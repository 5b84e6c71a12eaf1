#pragma once

#include "engine/core/game_object.h"

namespace pawpair::content {

// The layer of the island's walkable ground; the pets stay on the default layer.
inline constexpr int kIslandLayer = 8;

// Adds the home screen's world under its root: the main camera looking down at the island from
// the front (the sky behind is the screen's background, register.h), the island in the lowest
// fifth of the screen with trees at its ends, its walkable ground (a NavSurface on kIslandLayer),
// the PetGenerator at its middle and the PlayerController that picks pets up.
void AddHomeIsland(engine::GameObject& root);

}  // namespace pawpair::content
