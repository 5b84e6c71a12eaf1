#include "engine/backend/sdl/emoji_sheet.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <memory>

#include "engine/backend/sdl/sdl_pixels.h"
#include "engine/backend/sdl/utf8.h"
#include "engine/core/log.h"

namespace pawpair::engine {
namespace {

constexpr int kCellAlign = 8;
constexpr int kCellPadding = 4;  // transparent pixels around each emoji

int AlignUp(int value) {
    return (value + kCellAlign - 1) / kCellAlign * kCellAlign;
}

}  // namespace

int AddEmojiSheet(SdlTextures& textures, FontLibrary& fonts, const std::string& sheet,
                  const std::vector<EmojiSprite>& sprites, float pixelsPerUnit) {
    TTF_Font* font = fonts.Font(FontFace::Emoji, FontLibrary::kEmojiNativeSize);
    if (!font) {
        return 0;
    }
    struct Rendered {
        const EmojiSprite* sprite;
        PixelImage image;
    };
    std::vector<Rendered> rendered;
    int cellWidth = 0;
    int cellHeight = 0;
    for (const EmojiSprite& sprite : sprites) {
        const std::vector<char32_t> points = DecodeUtf8(sprite.emoji);
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};
        if (!points.empty() && TTF_GlyphIsProvided32(font, points.front())) {
            surface.reset(TTF_RenderUTF8_Blended(font, sprite.emoji.c_str(), {255, 255, 255, 255}));
        }
        if (!surface) {
            Log::Warning("AddEmojiSheet : the emoji font cannot draw " + sprite.emoji + " for " +
                         sprite.name);
            continue;
        }
        rendered.push_back({&sprite, ToPixelImage(*surface)});
        cellWidth = std::max(cellWidth, AlignUp(surface->w + 2 * kCellPadding));
        cellHeight = std::max(cellHeight, AlignUp(surface->h + 2 * kCellPadding));
    }
    if (rendered.empty()) {
        return 0;
    }
    const int count = static_cast<int>(rendered.size());
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const int rows = (count + columns - 1) / columns;
    PixelImage image{columns * cellWidth, rows * cellHeight};
    for (int i = 0; i < count; ++i) {
        const PixelImage& glyph = rendered[static_cast<size_t>(i)].image;
        image.DrawOver(glyph, (i % columns) * cellWidth + (cellWidth - glyph.width()) / 2,
                       (i / columns) * cellHeight + (cellHeight - glyph.height()) / 2);
    }
    if (!textures.Add(sheet, image, pixelsPerUnit)) {
        return 0;
    }
    TextureRegistry& registry = textures.registry();
    int made = 0;
    for (int i = 0; i < count; ++i) {
        const Rendered& entry = rendered[static_cast<size_t>(i)];
        made += registry.AddSprite(Sprite{.name = entry.sprite->name,
                                          .texture = sheet,
                                          .x = (i % columns) * cellWidth,
                                          .y = (i / columns) * cellHeight,
                                          .width = cellWidth,
                                          .height = cellHeight,
                                          .pixelsPerUnit = pixelsPerUnit,
                                          .pivot = {0.5f, 0.5f}})
                    ? 1
                    : 0;
    }
    return made;
}

}  // namespace pawpair::engine
