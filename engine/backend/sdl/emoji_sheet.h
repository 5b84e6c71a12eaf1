#pragma once

#include "engine/backend/art.h"
#include "engine/backend/sdl/font_library.h"
#include "engine/backend/sdl/sdl_textures.h"

namespace pawpair::engine {

// Renders every emoji of the sheet once, at the emoji font's native size, centred in its cell,
// and uploads the sheet under its name. An emoji the font cannot show, or one larger than its
// cell, is reported and its cell left clear. Returns how many emoji were drawn.
int PaintEmojiSheet(SdlTextures& textures, FontLibrary& fonts, const EmojiSheetArt& sheet);

}  // namespace pawpair::engine
