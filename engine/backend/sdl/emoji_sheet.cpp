#include "engine/backend/sdl/emoji_sheet.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

#include "engine/backend/sdl/sdl_pixels.h"
#include "engine/backend/sdl/utf8.h"
#include "engine/core/log.h"

namespace pawpair::engine {
namespace {

// Decoding the colour bitmaps is most of a sheet's start-up time, so the glyphs are shared out
// among threads, each drawing with a font of its own (a font is not to be shared), in slices of
// at least this many.
constexpr size_t kGlyphsPerThread = 12;
constexpr unsigned kMostThreads = 4;

// The glyph at the font's size, none when the font lacks it.
std::optional<PixelImage> Render(TTF_Font* font, const EmojiArt& emoji) {
    const std::vector<char32_t> points = DecodeUtf8(emoji.glyph);
    if (points.empty() || !TTF_GlyphIsProvided32(font, points.front())) {
        return std::nullopt;
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, emoji.glyph.c_str(), {255, 255, 255, 255});
    if (!surface) {
        return std::nullopt;
    }
    PixelImage image = ToPixelImage(*surface);
    SDL_FreeSurface(surface);
    return image;
}

std::vector<std::optional<PixelImage>> RenderAll(FontLibrary& fonts, TTF_Font* font,
                                                 const std::vector<EmojiArt>& emoji) {
    const size_t count = emoji.size();
    const size_t wanted =
        std::min<size_t>({(count + kGlyphsPerThread - 1) / kGlyphsPerThread, kMostThreads,
                          std::max(std::thread::hardware_concurrency(), 1u)});
    std::vector<TTF_Font*> separate;
    for (size_t i = 1; i < wanted; ++i) {
        if (TTF_Font* other = fonts.OpenSeparate(FontFace::Emoji, FontLibrary::kEmojiNativeSize)) {
            separate.push_back(other);
        }
    }
    std::vector<std::optional<PixelImage>> glyphs(count);
    const size_t slices = separate.size() + 1;
    auto renderSlice = [&](size_t slice, TTF_Font* sliceFont) {
        for (size_t i = slice; i < count; i += slices) {
            glyphs[i] = Render(sliceFont, emoji[i]);
        }
    };
    {
        std::vector<std::jthread> threads;
        for (size_t i = 0; i < separate.size(); ++i) {
            threads.emplace_back(renderSlice, i + 1, separate[i]);
        }
        renderSlice(0, font);
    }
    for (TTF_Font* other : separate) {
        TTF_CloseFont(other);
    }
    return glyphs;
}

}  // namespace

int PaintEmojiSheet(SdlTextures& textures, FontLibrary& fonts, const EmojiSheetArt& sheet) {
    TTF_Font* font = fonts.Font(FontFace::Emoji, FontLibrary::kEmojiNativeSize);
    if (!font) {
        return 0;
    }
    const std::vector<std::optional<PixelImage>> glyphs = RenderAll(fonts, font, sheet.emoji);
    const PixelSize size = SizeOf(sheet);
    PixelImage image{size.width, size.height};
    int drawn = 0;
    for (size_t i = 0; i < sheet.emoji.size(); ++i) {
        const EmojiArt& emoji = sheet.emoji[i];
        if (!glyphs[i]) {
            Log::Warning("PaintEmojiSheet : the emoji font cannot draw " + emoji.glyph + " for " +
                         emoji.name);
            continue;
        }
        const PixelImage& glyph = *glyphs[i];
        if (glyph.width() > sheet.cell.width || glyph.height() > sheet.cell.height) {
            Log::Warning("PaintEmojiSheet : " + emoji.name + " is larger than the cells of " +
                         sheet.name);
            continue;
        }
        const PixelPoint corner = CellCorner(sheet, i);
        image.DrawOver(glyph, corner.x + (sheet.cell.width - glyph.width()) / 2,
                       corner.y + (sheet.cell.height - glyph.height()) / 2);
        ++drawn;
    }
    return textures.Add(sheet.name, image, sheet.pixelsPerUnit) ? drawn : 0;
}

}  // namespace pawpair::engine
