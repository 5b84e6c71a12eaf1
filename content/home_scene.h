#pragma once

#include "engine/core/game_object.h"

namespace pawpair::content {

// Fills the home scene under its root "Home": its controller (launching time games), a camera,
// the coins, the title, Continue, Normal and Hard, settings, the tutorial, rate and share, a
// meadow with its decor, and a frame stack over everything.
void BuildHomeScene(engine::GameObject& root);

}  // namespace pawpair::content
