#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/backend/pixel_rect.h"
#include "engine/backend/sdl/font_library.h"
#include "engine/backend/sdl/glyph_atlas.h"
#include "engine/backend/sdl/sdl_textures.h"
#include "engine/render/draw_list.h"

namespace pawpair::engine {

// Draws a frame's draw list into an SDL renderer (a window's or a software surface's) with
// SDL_RenderGeometry, item after item as the list orders them. Consecutive items that sample the
// same texture go to SDL in one call. A greyed item is drawn in shades of grey.
class DrawListPainter {
  public:
    DrawListPainter(SDL_Renderer* renderer, SdlTextures& textures, GlyphAtlas& glyphs,
                    const FontLibrary& fonts);

    // What shows where nothing is drawn.
    void SetBackground(Color color) { background_ = color; }
    // The surface the software renderer draws into (the window's may be made anew on a resize),
    // into which the painter blends translucent fills itself, several times faster than the
    // renderer does. Without one the renderer blends them.
    void SetTargetSurface(std::function<SDL_Surface*()> surface) {
        targetSurface_ = std::move(surface);
    }
    Color background() const { return background_; }
    // Clears the target and draws the list; the caller presents it.
    void Paint(const DrawList& list);
    // Paints the list again in `parts` only (renderer pixels) over a target that shows the
    // frame before it everywhere else: each part is cleared and every item whose `bounds`
    // (Bounds, one per item) touch it is drawn in it, cut at its edges. A part whose edge crosses
    // a draw that the renderer samples differently when cut (art scaled by a copy, textured
    // triangles it takes for one) grows over that item's bounds and is painted again, so the
    // parts come back as painted. False, the target then being unfinished, once they cover half
    // the output or more: the caller then paints it all.
    bool PaintParts(const DrawList& list, const std::vector<PixelRect>& bounds,
                    std::vector<PixelRect>& parts);
    // False when painting the last list again would give other pixels: art was drawn scaled
    // while its exact-size copy is made for the next paint.
    bool settled() const { return unsettled_.empty(); }
    // Where, in renderer pixels, the last paint drew such art.
    const std::vector<PixelRect>& unsettled() const { return unsettled_; }
    // Where each item of the list would put its pixels, in renderer pixels, a few pixels wide
    // of the exact place for filtering and rounding; an empty rectangle for an item that draws
    // nothing. Nothing is drawn.
    std::vector<PixelRect> Bounds(const DrawList& list);

  private:
    // A corner of a textured quad: where it lands, in renderer pixels, and what it samples.
    struct QuadCorner {
        SDL_FPoint position;
        SDL_FPoint uv;
    };
    // Bottom-left, bottom-right, top-right, top-left of the quad's own rectangle.
    using QuadCorners = std::array<QuadCorner, 4>;

    struct ItemPaint {
        const DrawItem& item;
        SDL_Color color;  // greyed already when the item is
    };

    // Takes the list's scale to the renderer's pixels.
    void Begin(const DrawList& list);
    void PaintItem(const DrawItem& item);
    // Measuring: the point is taken into what the item reaches instead of being drawn.
    void Reach(SDL_FPoint point);
    // Painting parts: notes a draw the renderer samples otherwise when it is cut, landing
    // within `reach` (renderer pixels).
    void NoteUncuttable(const SDL_FRect& reach);
    // Clears the part and paints in it every item whose bounds touch it; the index of the first
    // that its edge cuts (NoteUncuttable), none when all are whole.
    std::optional<size_t> PaintPart(const DrawList& list, const std::vector<PixelRect>& bounds,
                                    const PixelRect& part);
    std::optional<SDL_FPoint> ToPixels(const DrawItem& item, Vector3 point) const;
    void PaintQuad(const ItemPaint& paint, const QuadDraw& quad);
    void PaintLine(const ItemPaint& paint, const LineDraw& line);
    void PaintText(const ItemPaint& paint, const TextDraw& text);
    // Pixels per unit of the item's space at `point`.
    float PixelScale(const DrawItem& item, Vector3 point) const;
    void AddDisc(SDL_FPoint centre, float radius, SDL_Color color);
    // `art` tells that the texture is one of SdlTextures' (not a glyph page).
    void AddQuad(SDL_Texture* texture, const QuadCorners& corners, SDL_Color color, bool art);
    // The software renderer copies an upright rectangle far faster than it fills triangles;
    // false when the quad is turned, mirrored or the renderer is not the software one.
    bool CopyRectangle(SDL_Texture* texture, const QuadCorners& corners, SDL_Color color, bool art);
    // Blends a translucent fill into the target surface itself; false when there is none to
    // blend into.
    bool BlendFill(const SDL_FRect& target, SDL_Color color);
    // The software renderer fills triangles with the nearest texel, which turns the outline of
    // rocking art jagged; its turned copy filters as the texture's linear scale mode asks. False
    // for a quad that is no rectangle, for no texture and for another renderer (whose triangles
    // sample linearly already).
    bool CopyTurned(SDL_Texture* texture, const QuadCorners& corners, SDL_Color color);
    // The texels between two texture coordinates, at least one each way.
    static SDL_Rect SourceTexels(SDL_Texture* texture, SDL_FPoint uvTopLeft,
                                 SDL_FPoint uvBottomRight);

    // Textured triangles: from a copy of them drawn once when they hold still, for a texture of
    // SdlTextures' (`art`) on the software renderer, which fills triangles a pixel at a time many
    // times slower than it copies; else into the batch.
    void AddTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                      const std::vector<int>& triangles, bool art);
    // False while the copy is not made yet, and for triangles larger than the output.
    bool CopyFlat(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                  const std::vector<int>& triangles);
    void Use(SDL_Texture* texture);
    int AddVertex(SDL_FPoint position, SDL_Color color, SDL_FPoint uv = {0, 0});
    void AddTriangle(int a, int b, int c);
    void Flush();

    SDL_Renderer* renderer_;
    SdlTextures& textures_;
    GlyphAtlas& glyphs_;
    const FontLibrary& fonts_;
    Color background_{0.98f, 0.93f, 0.84f, 1};
    bool software_ = false;
    std::function<SDL_Surface*()> targetSurface_;

    const DrawList* list_ = nullptr;
    uint64_t paintedFrames_ = 0;
    std::vector<PixelRect> unsettled_;
    int outputWidth_ = 0;  // renderer pixels
    int outputHeight_ = 0;
    float scaleX_ = 1;  // renderer pixels per draw-list pixel
    float scaleY_ = 1;
    bool measuring_ = false;
    const PixelRect* part_ = nullptr;  // painting parts: the one being painted
    bool cut_ = false;                 // an uncuttable draw crossed the part's edge
    SDL_FRect reached_{};              // measuring: what the item's points span so far
    bool reachedAny_ = false;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// The (s, t) outline of what a fill leaves of a quad, s from its left edge to its right and t
// from its bottom to its top, as a convex polygon; empty when nothing is left.
std::vector<Vector2> FillOutline(const Fill& fill);

}  // namespace pawpair::engine
