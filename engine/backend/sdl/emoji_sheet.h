#pragma once

#include "engine/backend/art.h"
#include "engine/backend/sdl/font_library.h"
#include "engine/backend/sdl/sdl_textures.h"

namespace pawpair::engine {

struct EmojiSheetPixels {
    PixelImage image;
    int drawn = 0;  // emoji drawn into their cells
};

// Renders every emoji of the sheet once, at the emoji font's native size, centred in its cell.
// An emoji the font cannot show, or one larger than its cell, is reported and its cell left
// clear; without the emoji font every cell stays clear.
EmojiSheetPixels DrawEmojiSheet(FontLibrary& fonts, const EmojiSheetArt& sheet);
// DrawEmojiSheet, uploaded under the sheet's name at once. Returns how many emoji were drawn.
int PaintEmojiSheet(SdlTextures& textures, FontLibrary& fonts, const EmojiSheetArt& sheet);

}  // namespace pawpair::engine
