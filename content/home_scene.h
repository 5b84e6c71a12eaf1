#pragma once

#include "engine/core/game_object.h"

namespace pawpair::content {

// Fills the home scene under its root "Home": its controller, a camera, and for a player who has
// not chosen a way of playing yet a title and the two choices, Normal and Hard.
void BuildHomeScene(engine::GameObject& root);

}  // namespace pawpair::content
