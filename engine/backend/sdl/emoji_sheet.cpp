#include "engine/backend/sdl/emoji_sheet.h"

#include <SDL2/SDL_ttf.h>

#include <memory>

#include "engine/backend/sdl/sdl_pixels.h"
#include "engine/backend/sdl/utf8.h"
#include "engine/core/log.h"

namespace pawpair::engine {

int PaintEmojiSheet(SdlTextures& textures, FontLibrary& fonts, const EmojiSheetArt& sheet) {
    TTF_Font* font = fonts.Font(FontFace::Emoji, FontLibrary::kEmojiNativeSize);
    if (!font) {
        return 0;
    }
    const PixelSize size = SizeOf(sheet);
    PixelImage image{size.width, size.height};
    int drawn = 0;
    for (size_t i = 0; i < sheet.emoji.size(); ++i) {
        const EmojiArt& emoji = sheet.emoji[i];
        const std::vector<char32_t> points = DecodeUtf8(emoji.glyph);
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};
        if (!points.empty() && TTF_GlyphIsProvided32(font, points.front())) {
            surface.reset(TTF_RenderUTF8_Blended(font, emoji.glyph.c_str(), {255, 255, 255, 255}));
        }
        if (!surface) {
            Log::Warning("PaintEmojiSheet : the emoji font cannot draw " + emoji.glyph + " for " +
                         emoji.name);
            continue;
        }
        if (surface->w > sheet.cell.width || surface->h > sheet.cell.height) {
            Log::Warning("PaintEmojiSheet : " + emoji.name + " is larger than the cells of " +
                         sheet.name);
            continue;
        }
        const PixelPoint corner = CellCorner(sheet, i);
        image.DrawOver(ToPixelImage(*surface), corner.x + (sheet.cell.width - surface->w) / 2,
                       corner.y + (sheet.cell.height - surface->h) / 2);
        ++drawn;
    }
    return textures.Add(sheet.name, image, sheet.pixelsPerUnit) ? drawn : 0;
}

}  // namespace pawpair::engine
