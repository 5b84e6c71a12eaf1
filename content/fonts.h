#pragma once

#include "engine/backend/font_choice.h"

namespace pawpair::content {

// The fonts the game is drawn with: Quicksand, a rounded face, for interface text, and Noto Color
// Emoji for the emoji art and emoji in text. A backend that draws opens them when it starts, so
// they go into its settings (engine::BackendSettings::fonts).
engine::FontChoice Fonts();

}  // namespace pawpair::content
