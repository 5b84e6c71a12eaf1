#pragma once

#include <memory>

#include "engine/core/game_object.h"

namespace pawpair::content {

// Over every frame and below the first frames' cover.
inline constexpr int kFocusRingOrder = 150;

// The keyboard's focus, for an object that survives scene loads: the KeyboardFocus and its ring,
// on an overlay canvas of its own (kFocusRingOrder), an ink outline with a white one inside it so
// that it shows on every colour of the game; it takes no taps.
std::unique_ptr<engine::GameObject> BuildKeyboard();

}  // namespace pawpair::content
