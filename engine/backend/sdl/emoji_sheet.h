#pragma once

#include <string>
#include <vector>

#include "engine/backend/sdl/font_library.h"
#include "engine/backend/sdl/sdl_textures.h"

namespace pawpair::engine {

struct EmojiSprite {
    std::string name;   // the sprite's name in the TextureRegistry
    std::string emoji;  // UTF-8, one emoji
};

// Renders every emoji once, at the emoji font's native size, into one sheet texture named
// `sheet` with one sprite per emoji (pivot at its centre). Cells are padded to multiples of 8
// pixels, so the sheet's halved copies keep every sprite in place. An emoji the font cannot show
// is reported and left out; returns how many sprites were made.
int AddEmojiSheet(SdlTextures& textures, FontLibrary& fonts, const std::string& sheet,
                  const std::vector<EmojiSprite>& sprites, float pixelsPerUnit = 100);

}  // namespace pawpair::engine
