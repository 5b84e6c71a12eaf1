#pragma once

#include "engine/core/game_object.h"

namespace pawpair::content {

// Fills the home scene under its root "Home": its controller (launching time games), the island
// where the pets in use walk (home_island.h), the coins, the pet shop's button, the title,
// Continue, Normal and Hard, settings, the tutorial, rate and share, grass along the bottom edge,
// and a frame stack over everything.
void BuildHomeScene(engine::GameObject& root);

}  // namespace pawpair::content
