/*
 * Builds a sheet of emoji art as one image by rendering each emoji's text with SDL_ttf and laying
 * it over its grid cell. An emoji that cannot be drawn is logged and skipped without stopping the
 * rest, so the count that travels with the image tells a partly filled sheet from a full one. The
 * uploading variant draws first and then hands the image to the textures; if they refuse it, the
 * count becomes zero.
 */
#include "engine/backend/sdl/emoji_sheet.h"

#include <SDL2/SDL_ttf.h>

#include <memory>

#include "engine/backend/sdl/sdl_pixels.h"
#include "engine/core/utf8.h"
#include "engine/core/log.h"

namespace pawpair::engine {

EmojiSheetPixels DrawEmojiSheet(FontLibrary& fonts, const EmojiSheetArt& sheet) {
    const PixelSize size = SizeOf(sheet);
    EmojiSheetPixels sheetPixels{PixelImage{size.width, size.height}};
    TTF_Font* font = fonts.Font(FontFace::Emoji, FontLibrary::kEmojiNativeSize);
    if (!font) {
        return sheetPixels;
    }
    for (size_t i = 0; i < sheet.emoji.size(); ++i) {
        const EmojiArt& emoji = sheet.emoji[i];
        const std::vector<char32_t> points = DecodeUtf8(emoji.glyph);
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};
        // Only the first code point is checked against the font, though the whole sequence is
        // rendered. An empty glyph string leaves the surface null and ends in the warning below.
        if (!points.empty() && TTF_GlyphIsProvided32(font, points.front())) {
            surface.reset(TTF_RenderUTF8_Blended(font, emoji.glyph.c_str(), {255, 255, 255, 255}));
        }
        if (!surface) {
            Log::Warning("DrawEmojiSheet : the emoji font cannot draw " + emoji.glyph + " for " +
                         emoji.name);
            continue;
        }
        if (surface->w > sheet.cell.width || surface->h > sheet.cell.height) {
            Log::Warning("DrawEmojiSheet : " + emoji.name + " is larger than the cells of " +
                         sheet.name);
            continue;
        }
        const PixelPoint corner = CellCorner(sheet, i);
        // Half the spare room goes on each side: a surface 109 pixels wide in a cell of 128 starts
        // (128 - 109) / 2 = 9 pixels in. The size check above keeps both differences from going
        // negative.
        sheetPixels.image.DrawOver(ToPixelImage(*surface),
                                   corner.x + (sheet.cell.width - surface->w) / 2,
                                   corner.y + (sheet.cell.height - surface->h) / 2);
        ++sheetPixels.drawn;
    }
    return sheetPixels;
}

int PaintEmojiSheet(SdlTextures& textures, FontLibrary& fonts, const EmojiSheetArt& sheet) {
    const EmojiSheetPixels drawn = DrawEmojiSheet(fonts, sheet);
    return textures.Add(sheet.name, drawn.image, sheet.pixelsPerUnit) ? drawn.drawn : 0;
}

}  // namespace pawpair::engine
