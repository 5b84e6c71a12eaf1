#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/backend/pixel_image.h"
#include "engine/backend/sdl/font_library.h"

namespace pawpair::engine {

// A rendered glyph in a page of the atlas. The bitmap's left edge is at the pen and its top
// `ascent` bitmap pixels above the baseline; `pixelsPerEm` scales it to any em.
struct AtlasGlyph {
    SDL_Texture* page = nullptr;
    SDL_Rect rect{};
    float pixelsPerEm = 1;
    float ascent = 0;
};

// Glyphs rendered once, on first use, into shared texture pages. Text faces are rendered at the
// pixel size asked for; emoji at their native size, then halved while the half still covers the
// size asked for, so that a scaled emoji is sampled from a bitmap close to its size on screen.
class GlyphAtlas {
  public:
    static constexpr int kPageSize = 1024;

    GlyphAtlas(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_{renderer}, fonts_{fonts} {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Null when the face has nothing to show for the code point (a space, a missing glyph).
    const AtlasGlyph* Find(FontFace face, int pixelSize, char32_t point);

  private:
    struct Page {
        SDL_Texture* texture;
        int x = 0;
        int y = 0;
        int shelfHeight = 0;
    };
    using Key = std::tuple<FontFace, int, char32_t>;

    std::optional<AtlasGlyph> Render(FontFace face, int pixelSize, char32_t point);
    // Copies the image into a page, opening a new page when the current one is full.
    std::optional<SDL_Rect> Place(const PixelImage& image, SDL_Texture*& page);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::vector<Page> pages_;
    std::map<Key, std::optional<AtlasGlyph>> glyphs_;
};

}  // namespace pawpair::engine
