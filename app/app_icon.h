#pragma once

#include "engine/backend/pixel_image.h"
#include "engine/backend/sdl/font_library.h"

namespace pawpair::app {

// The animal on the icon: the cat of the first tile set.
inline constexpr const char* kAppIconEmoji = "🐱";

// The game's icon, `size` pixels square, as menus and docks show it: an animal on the board's
// tile, over a soft shadow, the corners clear. The animal is drawn with the emoji face of
// `fonts`; without one the tile is bare.
engine::PixelImage DrawAppIcon(engine::FontLibrary& fonts, int size);

}  // namespace pawpair::app
