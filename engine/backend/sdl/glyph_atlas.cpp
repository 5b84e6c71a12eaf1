/*
 * Renders glyphs on demand and packs them into texture pages. Find looks in the cache and calls
 * Render on a miss; Render draws the glyph through the font, shrinks an oversized bitmap and hands
 * it to Place, which uploads it to the last page. Pages fill in rows from the top and nothing is
 * evicted, so a glyph's rectangle stays valid as long as the atlas.
 */
#include "engine/backend/sdl/glyph_atlas.h"

#include <cmath>
#include <memory>

#include "engine/backend/sdl/sdl_pixels.h"
#include "engine/core/log.h"

namespace pawpair::engine {
namespace {

// Transparent texels between glyphs, so that filtering never reads a neighbour.
constexpr int kPadding = 2;

}  // namespace

// The renderer must still exist here, since destroying it frees its textures too.
GlyphAtlas::~GlyphAtlas() {
    for (Page& page : pages_) {
        SDL_DestroyTexture(page.texture);
    }
}

const AtlasGlyph* GlyphAtlas::Find(FontFace face, int pixelSize, char32_t point) {
    const Key key{face, pixelSize, point};
    auto found = glyphs_.find(key);
    if (found == glyphs_.end()) {
        // Failures are stored as well, so a glyph that cannot be rendered is tried and logged only
        // once per key.
        found = glyphs_.emplace(key, Render(face, pixelSize, point)).first;
    }
    // Map nodes do not move, so the pointer survives later insertions.
    return found->second ? &*found->second : nullptr;
}

std::optional<AtlasGlyph> GlyphAtlas::Render(FontFace face, int pixelSize, char32_t point) {
    TTF_Font* font = fonts_.Font(face, pixelSize);
    if (!font || point == ' ' || IsZeroWidth(point) || !TTF_GlyphIsProvided32(font, point)) {
        return std::nullopt;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        TTF_RenderGlyph32_Blended(font, point, SDL_Color{255, 255, 255, 255}), SDL_FreeSurface};
    if (!surface) {
        Log::Warning(std::string{"GlyphAtlas : cannot render a glyph: "} + TTF_GetError());
        return std::nullopt;
    }
    PixelImage image = ToPixelImage(*surface);
    const int nominal = FontLibrary::NominalSize(face, pixelSize);
    float scale = 1;
    // With a nominal size of 100 and 30 asked for, one halving gives 50; a second would give 25,
    // too small, so scale ends at 0.5 and pixelsPerEm at 50.
    while (image.width() / 2 >= 1 &&
           static_cast<float>(nominal) * scale / 2 >= static_cast<float>(pixelSize)) {
        image = image.HalfSize();
        scale /= 2;
    }
    AtlasGlyph glyph;
    std::optional<SDL_Rect> rect = Place(image, glyph.page);
    if (!rect) {
        return std::nullopt;
    }
    glyph.rect = *rect;
    glyph.pixelsPerEm = static_cast<float>(nominal) * scale;
    glyph.ascent = static_cast<float>(TTF_FontAscent(font)) * scale;
    return glyph;
}

std::optional<SDL_Rect> GlyphAtlas::Place(const PixelImage& image, SDL_Texture*& page) {
    // An image this large would overrun even an empty page.
    if (image.width() + kPadding > kPageSize || image.height() + kPadding > kPageSize) {
        return std::nullopt;
    }
    auto fits = [&](Page& p) {
        // The row is full: start the next one below its tallest image. This moves the page's
        // cursor even when the height check then fails.
        if (p.x + image.width() + kPadding > kPageSize) {
            p.x = 0;
            p.y += p.shelfHeight;
            p.shelfHeight = 0;
        }
        return p.y + image.height() + kPadding <= kPageSize;
    };
    // Only the last page is tried; space left on earlier ones stays unused.
    if (pages_.empty() || !fits(pages_.back())) {
        SDL_Texture* texture = CreateArtTexture(renderer_, kPageSize, kPageSize);
        if (!texture) {
            Log::Error(std::string{"GlyphAtlas : cannot make a page: "} + SDL_GetError());
            return std::nullopt;
        }
        ClearTexture(texture, kPageSize, kPageSize);
        pages_.push_back({texture});
    }
    Page& current = pages_.back();
    const SDL_Rect rect{current.x, current.y, image.width(), image.height()};
    UploadPixels(current.texture, &rect, image);
    current.x += image.width() + kPadding;
    current.shelfHeight = std::max(current.shelfHeight, image.height() + kPadding);
    page = current.texture;
    return rect;
}

}  // namespace pawpair::engine
