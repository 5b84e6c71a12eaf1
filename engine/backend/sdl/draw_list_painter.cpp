/*
 * Turns a draw list into SDL drawing calls, either for the whole output or for some parts of it,
 * and can run the same path without drawing to measure where each item lands. Items go through
 * PaintItem in list order, are projected to pixels and end as direct texture copies or as
 * triangles gathered in a batch that shares one texture. Direct copies and fills bypass the batch,
 * so it is flushed before each of them to keep the order of the list. Begin has to set the list
 * and scales before an item is projected, and list_ is valid only until that run ends.
 */
#include "engine/backend/sdl/draw_list_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/backend/pixel_image.h"
#include "engine/backend/sdl/sdl_pixels.h"
#include "engine/backend/sdl/text_layout.h"

namespace pawpair::engine {
namespace {

constexpr int kDiscSegments = 12;
// How far, in pixels, an item's pixels may lie outside its corners: linear filtering reaches a
// pixel past a scaled or turned copy, whole-pixel placement rounds by half of one and an
// exact-size copy may be a pixel larger.
constexpr int kMargin = 3;

SDL_Color ToSdl(Color color) {
    const Rgba8 c = ToRgba8(color);
    return {c.r, c.g, c.b, c.a};
}

Color Luminance(Color color) {
    // The weights add up to 1, so white stays white and greys keep their value; pure red becomes
    // 0.299. Alpha is kept, so greying does not fade the item.
    const float y = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {y, y, y, color.a};
}

// A colour times a texel, as the renderer tints a texture.
SDL_Color TintedTexel(SDL_Color tint, Rgba8 texel) {
    // Adding 127 before dividing rounds to the nearest value, and 255 leaves the other factor as
    // it is: 128 * 255 + 127 = 32767, which gives 128. The product is computed as int, so it does
    // not overflow a byte.
    const auto times = [](Uint8 a, Uint8 b) { return static_cast<Uint8>((a * b + 127) / 255); };
    return {times(tint.r, texel.r), times(tint.g, texel.g), times(tint.b, texel.b),
            times(tint.a, texel.a)};
}

bool Untinted(SDL_Color color) {
    return color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
}

// The rectangle around the points.
template <typename Points, typename Position>
SDL_FRect Around(const Points& points, Position position) {
    // The first point starts the rectangle, so the list must not be empty.
    float left = position(points[0]).x;
    float top = position(points[0]).y;
    float right = left;
    float bottom = top;
    for (const auto& point : points) {
        const SDL_FPoint p = position(point);
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

// Whether the corners (in order round the quad) make a rectangle with sides along the axes.
template <typename Corners>
bool Upright(const Corners& c) {
    constexpr float kSlack = 0.01f;  // pixels
    const auto same = [](float a, float b) { return std::abs(a - b) < kSlack; };
    const auto& [p0, p1, p2, p3] = c;
    // Either pair of opposite sides may be the horizontal one, so a rectangle turned by a quarter
    // passes too. The first half takes p0 to p1 as horizontal, the second as vertical.
    return (same(p0.position.y, p1.position.y) && same(p2.position.y, p3.position.y) &&
            same(p0.position.x, p3.position.x) && same(p1.position.x, p2.position.x)) ||
           (same(p0.position.x, p1.position.x) && same(p2.position.x, p3.position.x) &&
            same(p0.position.y, p3.position.y) && same(p1.position.y, p2.position.y));
}

float Distance(SDL_FPoint a, SDL_FPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A point of the quad by its (s, t): bilinear over the corners.
Vector3 QuadPoint(const Corners& c, Vector2 st) {
    // At (1, 1) the terms add up to c[2], and the other three corners come out exactly too. The
    // last term is zero for a parallelogram and bends the grid for other quads.
    return c[0] + (c[1] - c[0]) * st.x + (c[3] - c[0]) * st.y +
           (c[2] - c[1] - c[3] + c[0]) * (st.x * st.y);
}

// Where a ray from the quad's centre at `degrees` (0 to the right, counter-clockwise) leaves it.
Vector2 EdgePointAt(double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double dx = std::cos(radians);
    const double dy = std::sin(radians);
    // The larger component decides which side is hit first. At 45 degrees both are about 0.707, so
    // the reach is 0.707 and the point is the corner (1, 1); at 0 degrees the reach is 0.5 and the
    // point is (1, 0.5).
    const double reach = 0.5 / std::max(std::abs(dx), std::abs(dy));
    return {static_cast<float>(0.5 + dx * reach), static_cast<float>(0.5 + dy * reach)};
}

// Starts at the centre and walks the rim of the square, adding the corners it passes, so the shape
// is a fan around its first point. From the top, clockwise, with an amount of 0.5, it starts at 90
// degrees and sweeps 180: the centre, (0.5, 1), the corners at 45 and -45 degrees, then (0.5, 0),
// which is the right half.
std::vector<Vector2> RadialOutline(const Fill& fill) {
    static constexpr double kOriginDegrees[] = {-90, 0, 90, 180};  // bottom, right, top, left
    const double start = kOriginDegrees[std::clamp(fill.origin, 0, 3)];
    const double direction = fill.clockwise ? -1 : 1;
    const double sweep = static_cast<double>(fill.amount) * 360.0;
    std::vector<Vector2> outline{{0.5f, 0.5f}, EdgePointAt(start)};
    // The square's corners the sweep passes, in the order it passes them.
    const double firstCorner = direction > 0 ? std::floor((start - 45) / 90) * 90 + 135
                                             : std::ceil((start - 45) / 90) * 90 - 45;
    // Corners lie 90 degrees apart and are compared by how far along the sweep they are, so one
    // loop serves both directions. A corner exactly at the end is left to the closing point below,
    // which would otherwise repeat it.
    for (double corner = firstCorner; (corner - start) * direction < sweep;
         corner += direction * 90) {
        if ((corner - start) * direction > 0) {
            outline.push_back(EdgePointAt(corner));
        }
    }
    outline.push_back(EdgePointAt(start + direction * sweep));
    return outline;
}

}  // namespace

// Gives the filled part in the quad's own (s, t), with s to the right and t up. A full or unfilled
// quad is the whole square, and an amount of 0 or less gives no points, which PaintQuad takes as
// nothing to draw. Past these returns the amount lies between 0 and 1, which RadialOutline relies
// on as it does not clamp it.
std::vector<Vector2> FillOutline(const Fill& fill) {
    const float a = std::clamp(fill.amount, 0.0f, 1.0f);
    if (fill.method == FillMethod::None || a >= 1) {
        return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    }
    if (a <= 0) {
        return {};
    }
    const bool fromFar = fill.origin == 1;  // the right or top edge
    // With an amount of 0.25 the fill spans 0 to 0.25 from the near edge, or 0.75 to 1 from the
    // far one.
    const float lo = fromFar ? 1 - a : 0;
    const float hi = fromFar ? 1 : a;
    switch (fill.method) {
        case FillMethod::Horizontal:
            return {{lo, 0}, {hi, 0}, {hi, 1}, {lo, 1}};
        case FillMethod::Vertical:
            return {{0, lo}, {1, lo}, {1, hi}, {0, hi}};
        case FillMethod::Radial360:
        case FillMethod::None:
            break;
    }
    return RadialOutline(fill);
}

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, SdlTextures& textures, GlyphAtlas& glyphs,
                                 const FontLibrary& fonts)
    : renderer_{renderer}, textures_{textures}, glyphs_{glyphs}, fonts_{fonts} {
    SDL_RendererInfo info;
    // When the query fails the renderer counts as not software, and everything is then drawn as
    // triangles, without the direct copies and fills.
    software_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void DrawListPainter::Begin(const DrawList& list) {
    list_ = &list;
    // The size is read anew for each run, so a resized output is picked up. A screen 540 wide on
    // an output 1080 wide gives a scale of 2; a screen size of 0 gives 1 instead of a division by
    // zero.
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    scaleX_ = list.screenWidth > 0
                  ? static_cast<float>(outputWidth_) / static_cast<float>(list.screenWidth)
                  : 1;
    scaleY_ = list.screenHeight > 0
                  ? static_cast<float>(outputHeight_) / static_cast<float>(list.screenHeight)
                  : 1;
}

void DrawListPainter::Paint(const DrawList& list) {
    Begin(list);
    // Counted once for each painting run, not for Bounds, and handed to the texture store with
    // each request for a ready-made copy.
    ++paintedFrames_;
    unsettled_.clear();
    const SDL_Color clear = ToSdl(background_);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawItem& item : list.items) {
        PaintItem(item);
    }
    // The last shapes are still waiting in the batch at this point.
    Flush();
    list_ = nullptr;
}

// Paints each part in its clip, and grows a part that cuts an item which cannot be painted cut.
// The caller gets the grown parts back in `parts`. False means that the bounds do not match the
// list or the parts came to cover half the output; in the second case some parts may already be
// painted and others not.
bool DrawListPainter::PaintParts(const DrawList& list, const std::vector<PixelRect>& bounds,
                                 std::vector<PixelRect>& parts) {
    if (bounds.size() != list.items.size()) {
        return false;
    }
    Begin(list);
    ++paintedFrames_;
    unsettled_.clear();
    const PixelRect output{0, 0, outputWidth_, outputHeight_};
    bool painted = true;
    for (size_t p = 0; p < parts.size();) {
        const std::optional<size_t> cut = PaintPart(list, bounds, parts[p]);
        if (!cut) {
            // The index moves on only when nothing was cut, so a grown part is painted again from
            // its background up. A part at x = 100, 40 wide, that cuts an item at x = 120, 60
            // wide, grows to 80 wide.
            ++p;
            continue;
        }
        // The grown part takes the item in whole, so the growing comes to an end.
        parts[p] = Intersection(Union(parts[p], bounds[*cut]), output).value_or(parts[p]);
        int64_t area = 0;
        for (const PixelRect& part : parts) {
            area += part.area();
        }
        if (2 * area >= output.area()) {
            painted = false;
            break;
        }
    }
    // part_ points into `parts`, so it must not outlive this call; a null part_ is also what tells
    // the other methods that the whole output is painted.
    part_ = nullptr;
    SDL_RenderSetClipRect(renderer_, nullptr);
    list_ = nullptr;
    return painted;
}

std::optional<size_t> DrawListPainter::PaintPart(const DrawList& list,
                                                 const std::vector<PixelRect>& bounds,
                                                 const PixelRect& part) {
    // Draws the part from scratch, so repeating it after growing does not blend anything twice.
    // Returns the index of the first item that had to be drawn whole but was cut, or none when the
    // part is finished.
    part_ = &part;
    cut_ = false;
    const SDL_Color clear = ToSdl(background_);
    const SDL_Rect clip = ToSdlRect(part);
    SDL_RenderSetClipRect(renderer_, &clip);
    // The background has to replace the old pixels, not blend with them. A filled rectangle is
    // used because SDL_RenderClear ignores the clip rectangle and would wipe the whole output.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderFillRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (Overlap(bounds[i], part)) {
            PaintItem(list.items[i]);
            if (cut_) {
                // Shapes already batched belong to this clip; left in the batch, they would be
                // drawn during the next pass.
                Flush();
                return i;
            }
        }
    }
    Flush();
    return std::nullopt;
}

void DrawListPainter::NoteUncuttable(const SDL_FRect& reach) {
    if (part_ == nullptr) {
        return;
    }
    // The output's own edges cut a whole paint alike.
    const float left = std::max(reach.x, 0.0f);
    // Without this cut to the output, an item hanging over its edge could never fit in a part,
    // since PaintParts keeps parts inside the output, and the growing would not end.
    const float top = std::max(reach.y, 0.0f);
    const float right = std::min(reach.x + reach.w, static_cast<float>(outputWidth_));
    const float bottom = std::min(reach.y + reach.h, static_cast<float>(outputHeight_));
    if (left < static_cast<float>(part_->x) || top < static_cast<float>(part_->y) ||
        right > static_cast<float>(part_->x + part_->w) ||
        bottom > static_cast<float>(part_->y + part_->h)) {
        cut_ = true;
    }
}

// Runs each item through the same code as painting, but measuring_ makes the quads and vertices
// report their points to Reach instead of being drawn. That keeps the bounds in step with the
// painting. Each item gets one rectangle, empty when it puts nothing on the screen, so indexes
// match the list. The rectangles are not cut to the output.
std::vector<PixelRect> DrawListPainter::Bounds(const DrawList& list) {
    Begin(list);
    measuring_ = true;
    std::vector<PixelRect> bounds;
    bounds.reserve(list.items.size());
    for (const DrawItem& item : list.items) {
        reachedAny_ = false;
        PaintItem(item);
        if (!reachedAny_) {
            bounds.push_back({});
            continue;
        }
        // Rounded outwards, then widened: points from x = 10.4 to 50.2 give 7 to 54, so a width of
        // 47.
        const int left = static_cast<int>(std::floor(reached_.x)) - kMargin;
        const int top = static_cast<int>(std::floor(reached_.y)) - kMargin;
        const int right = static_cast<int>(std::ceil(reached_.x + reached_.w)) + kMargin;
        const int bottom = static_cast<int>(std::ceil(reached_.y + reached_.h)) + kMargin;
        bounds.push_back({left, top, right - left, bottom - top});
    }
    // Must come before measuring_ is cleared: while measuring, Flush only empties the batch, but a
    // moment later it would draw the measured shapes.
    Flush();
    measuring_ = false;
    list_ = nullptr;
    return bounds;
}

void DrawListPainter::Reach(SDL_FPoint point) {
    if (!reachedAny_) {
        // The first point replaces the rectangle, so nothing of the item measured before is joined
        // in.
        reached_ = {point.x, point.y, 0, 0};
        reachedAny_ = true;
        return;
    }
    const float left = std::min(reached_.x, point.x);
    const float top = std::min(reached_.y, point.y);
    reached_ = {left, top, std::max(reached_.x + reached_.w, point.x) - left,
                std::max(reached_.y + reached_.h, point.y) - top};
}

void DrawListPainter::PaintItem(const DrawItem& item) {
    // The check of the view index is what lets ToPixels and PixelScale index the views without
    // checking again.
    if (item.color.a <= 0 || (item.space == DrawSpace::World && item.view >= list_->views.size())) {
        return;
    }
    const ItemPaint paint{item, ToSdl(item.greyed ? Luminance(item.color) : item.color)};
    std::visit(
        [&](const auto& shape) {
            using Shape = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<Shape, QuadDraw>) {
                PaintQuad(paint, shape);
            } else if constexpr (std::is_same_v<Shape, LineDraw>) {
                PaintLine(paint, shape);
            } else {
                PaintText(paint, shape);
            }
        },
        item.shape);
}

std::optional<SDL_FPoint> DrawListPainter::ToPixels(const DrawItem& item, Vector3 p) const {
    const float height = static_cast<float>(list_->screenHeight);
    if (item.space == DrawSpace::Screen) {
        // List coordinates run up from the bottom, pixels down from the top. With a screen 960
        // high and a scale of 2, y = 900 lands at pixel 120.
        return SDL_FPoint{p.x * scaleX_, (height - p.y) * scaleY_};
    }
    const std::array<float, 16>& m = list_->views[item.view].viewProjection;
    // The matrix is stored by columns, with the translation in elements 12 to 14. Depth is not
    // computed, as items are layered by their order in the list alone.
    const float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    const float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    if (w <= 1e-6f) {
        return std::nullopt;  // behind a perspective camera
    }
    const float width = static_cast<float>(list_->screenWidth);
    return SDL_FPoint{(x / w + 1) * 0.5f * width * scaleX_, (1 - y / w) * 0.5f * height * scaleY_};
}

// Gives the number of pixels in one unit of length at the point, and 0 when either measured point
// is behind the camera, which makes PaintLine skip the line.
float DrawListPainter::PixelScale(const DrawItem& item, Vector3 point) const {
    if (item.space == DrawSpace::Screen) {
        return scaleY_;
    }
    // A unit step across the view at the point, measured on the screen.
    const Vector3 forward = list_->views[item.view].forward;
    Vector3 across = Cross(forward, {0, 1, 0});
    if (across.Magnitude() < 1e-4f) {
        // Looking nearly straight up or down, the product with the y axis vanishes and has no
        // direction to normalise, so the x axis is used.
        across = Cross(forward, {1, 0, 0});
    }
    auto a = ToPixels(item, point);
    auto b = ToPixels(item, point + across.Normalized());
    return a && b ? Distance(*a, *b) : 0;
}

void DrawListPainter::PaintQuad(const ItemPaint& paint, const QuadDraw& quad) {
    const std::vector<Vector2> outline = FillOutline(quad.fill);
    if (outline.size() < 3) {
        return;
    }
    std::vector<SDL_FPoint> pixels;
    pixels.reserve(outline.size());
    for (Vector2 st : outline) {
        auto pixel = ToPixels(paint.item, QuadPoint(quad.corners, st));
        if (!pixel) {
            // One corner behind the camera drops the whole quad; it is not clipped.
            return;
        }
        pixels.push_back(*pixel);
    }
    SDL_Texture* texture = nullptr;
    SDL_Color color = paint.color;
    // A texture of one colour is a fill of that colour, far cheaper than sampling it.
    if (const std::optional<Rgba8> plain =
            quad.texture.empty() ? std::nullopt : textures_.PlainColorOf(quad.texture)) {
        // The texture pointer stays null, so the quad goes on as a plain fill. Tint and texel are
        // greyed separately, before they are multiplied.
        color = TintedTexel(color, paint.item.greyed ? Greyed(*plain) : *plain);
    } else if (!quad.texture.empty()) {
        auto bottomLeft = ToPixels(paint.item, quad.corners[0]);
        auto bottomRight = ToPixels(paint.item, quad.corners[1]);
        auto topLeft = ToPixels(paint.item, quad.corners[3]);
        float texelsPerPixel = 1;
        if (bottomLeft && bottomRight && topLeft) {
            const Vector2 size = textures_.SizeOf(quad.texture);
            const float texelsAcross = std::abs(quad.uv.u1 - quad.uv.u0) * size.x;
            const float texelsUp = std::abs(quad.uv.v1 - quad.uv.v0) * size.y;
            const float pixelsAcross = std::max(Distance(*bottomLeft, *bottomRight), 1e-3f);
            const float pixelsUp = std::max(Distance(*bottomLeft, *topLeft), 1e-3f);
            // The smaller ratio wins: 200 texels over 100 pixels across and 150 over 100 up give
            // 1.5. It is measured on the whole quad, not on its filled part, so a bar running
            // empty keeps the same ratio. If a corner cannot be projected it stays 1.
            texelsPerPixel = std::min(texelsAcross / pixelsAcross, texelsUp / pixelsUp);
        }
        texture = textures_.Pick(quad.texture, texelsPerPixel, paint.item.greyed);
    }
    // Texture v runs down from the top, t up from the bottom.
    auto uvAt = [&](Vector2 st) {
        // A partial fill therefore crops the art and does not squeeze it: with u from 0 to 0.5 and
        // half of the width filled, the right edge samples u = 0.25.
        return SDL_FPoint{quad.uv.u0 + st.x * (quad.uv.u1 - quad.uv.u0),
                          quad.uv.v1 + st.y * (quad.uv.v0 - quad.uv.v1)};
    };
    if (outline.size() == 4) {
        // Whole, horizontal and vertical fills leave a quad: bottom-left first, anticlockwise.
        QuadCorners corners;
        for (size_t i = 0; i < corners.size(); ++i) {
            corners[i] = {pixels[i], uvAt(outline[i])};
        }
        AddQuad(texture, corners, color, true);
        return;
    }
    if (texture) {
        NoteUncuttable(Around(pixels, [](SDL_FPoint p) { return p; }));
    }
    std::vector<SDL_Vertex> fan;
    fan.reserve(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) {
        fan.push_back({pixels[i], color, uvAt(outline[i])});
    }
    std::vector<int> triangles;
    // All triangles share the centre, so the fan also covers sweeps past half a turn, where the
    // outline is no longer convex. Five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) {
        triangles.insert(triangles.end(), {0, i, i + 1});
    }
    AddTriangles(texture, fan, triangles, true);
}

void DrawListPainter::AddTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                                   const std::vector<int>& triangles, bool art) {
    if (art && texture != nullptr && software_ && !measuring_ &&
        CopyFlat(texture, vertices, triangles)) {
        return;
    }
    Use(texture);
    // The given indexes count from the item's own vertices, while the batch may already hold
    // others: with 4 vertices waiting, index 2 becomes 6. It is read after Use, which may have
    // emptied the batch.
    const int first = static_cast<int>(vertices_.size());
    for (const SDL_Vertex& vertex : vertices) {
        AddVertex(vertex.position, vertex.color, vertex.tex_coord);
    }
    for (const int index : triangles) {
        indices_.push_back(first + index);
    }
}

bool DrawListPainter::CopyFlat(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                               const std::vector<int>& triangles) {
    const SDL_FRect around =
        Around(vertices, [](const SDL_Vertex& vertex) { return vertex.position; });
    // Rounded outwards to whole pixels: from x = 10.3 with a width of 20, the place runs from 10
    // to 31 and is 21 wide, and a vertex at 10.3 moves to 0.3 in the copy.
    const int left = static_cast<int>(std::floor(around.x));
    const int top = static_cast<int>(std::floor(around.y));
    const SDL_Rect place{left, top, static_cast<int>(std::ceil(around.x + around.w)) - left,
                         static_cast<int>(std::ceil(around.y + around.h)) - top};
    if (place.w <= 0 || place.h <= 0 || place.w > outputWidth_ || place.h > outputHeight_) {
        return false;
    }
    // Whole pixels apart, the triangles cover the same pixels of the copy as of the target.
    std::vector<SDL_Vertex> shifted = vertices;
    for (SDL_Vertex& vertex : shifted) {
        vertex.position.x -= static_cast<float>(left);
        vertex.position.y -= static_cast<float>(top);
    }
    // Its pixels are the triangles' within a step: nothing to paint again once it is made.
    SDL_Texture* copy =
        textures_.FlatCopy(texture, shifted, triangles, place.w, place.h, paintedFrames_);
    if (copy == nullptr) {
        return false;
    }
    Flush();
    // The vertices' colours were passed along for making the copy, and colour modulation stays on
    // a texture between draws, so it is set to neutral here.
    SDL_SetTextureColorMod(copy, 255, 255, 255);
    SDL_SetTextureAlphaMod(copy, 255);
    SDL_RenderCopy(renderer_, copy, nullptr, &place);
    return true;
}

void DrawListPainter::PaintLine(const ItemPaint& paint, const LineDraw& line) {
    if (line.points.size() < 2) {
        return;
    }
    std::vector<SDL_FPoint> pixels;
    for (Vector3 point : line.points) {
        auto pixel = ToPixels(paint.item, point);
        if (!pixel) {
            return;
        }
        pixels.push_back(*pixel);
    }
    // The width is scaled once, at the first point, so the line keeps one thickness in pixels even
    // where perspective would make it taper.
    const float half = 0.5f * line.width * PixelScale(paint.item, line.points.front());
    if (half <= 0) {
        return;
    }
    Use(nullptr);
    for (size_t i = 0; i + 1 < pixels.size(); ++i) {
        const SDL_FPoint a = pixels[i];
        const SDL_FPoint b = pixels[i + 1];
        const float length = Distance(a, b);
        if (length <= 0) {
            // Two equal points give no direction to offset from. The discs below are still drawn,
            // so a line whose points coincide shows as a dot.
            continue;
        }
        // The segment's direction turned by a quarter and scaled to half the width. From (0, 0) to
        // (10, 0) with a half width of 2 this is (0, 2), so the strip covers y from -2 to 2.
        const float nx = -(b.y - a.y) / length * half;
        const float ny = (b.x - a.x) / length * half;
        const int v0 = AddVertex({a.x + nx, a.y + ny}, paint.color);
        const int v1 = AddVertex({b.x + nx, b.y + ny}, paint.color);
        const int v2 = AddVertex({b.x - nx, b.y - ny}, paint.color);
        const int v3 = AddVertex({a.x - nx, a.y - ny}, paint.color);
        AddTriangle(v0, v1, v2);
        AddTriangle(v0, v2, v3);
    }
    // Round joins and ends.
    for (SDL_FPoint point : pixels) {
        AddDisc(point, half, paint.color);
    }
}

void DrawListPainter::AddDisc(SDL_FPoint centre, float radius, SDL_Color color) {
    const int middle = AddVertex(centre, color);
    int previous = -1;
    // The last step returns to the first rim point with a vertex of its own, closing the disc: 13
    // rim vertices make 12 triangles.
    for (int i = 0; i <= kDiscSegments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDiscSegments;
        const int rim = AddVertex(
            {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)}, color);
        if (previous >= 0) {
            AddTriangle(middle, previous, rim);
        }
        previous = rim;
    }
}

// Lays the text out in em, relative to the box, and maps each glyph through the box's axes, so a
// tilted or scaled box carries its text along.
void DrawListPainter::PaintText(const ItemPaint& paint, const TextDraw& text) {
    const DrawItem& item = paint.item;
    const float size = text.style.size;
    const Vector3 across = text.box[1] - text.box[0];
    const Vector3 up = text.box[3] - text.box[0];
    auto origin = ToPixels(item, text.box[0]);
    auto right = ToPixels(item, text.box[1]);
    auto top = ToPixels(item, text.box[3]);
    if (!origin || !right || !top || size <= 0 || across.Magnitude() <= 0 || up.Magnitude() <= 0) {
        return;
    }
    // The font size is in the box's units. A box 100 units high that shows as 200 pixels makes a
    // size of 24 into 48 pixels.
    const float emPixels = size * Distance(*origin, *top) / up.Magnitude();
    if (emPixels < 1) {
        return;
    }
    // Only the size asked of the atlas is limited. Glyphs are placed in em, so one from a limited
    // size is scaled to the size the box calls for.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(emPixels)), 4, 512);
    const TextBlock block = LayOutText(text.text, text.style.bold, fonts_);
    const float boxWidth = across.Magnitude() / size;  // em
    const float boxHeight = up.Magnitude() / size;
    const auto alignment = static_cast<int>(text.alignment);
    // The alignment counts row by row through a 3 x 3 grid: 4 gives 0.5 and 0.5, the middle, and 8
    // gives 1 and 1, the lower right.
    const float column = static_cast<float>(alignment % 3) * 0.5f;  // left, centre, right
    const float row = static_cast<float>(alignment / 3) * 0.5f;     // upper, middle, lower
    // Negative when the text is taller than the box: 3 em centred in 2 em starts at -0.5, so it
    // spills over evenly at both ends.
    const float blockTop = (boxHeight - block.height()) * row;
    const float ascent = fonts_.AscentEm(text.style.bold ? FontFace::Bold : FontFace::Regular);
    // Em from the box's top-left (x right, y down) to pixels, through the box's own axes.
    auto place = [&](float x, float yDown) {
        const float s = x / boxWidth;
        const float t = 1 - yDown / boxHeight;
        return SDL_FPoint{origin->x + (right->x - origin->x) * s + (top->x - origin->x) * t,
                          origin->y + (right->y - origin->y) * s + (top->y - origin->y) * t};
    };
    const SDL_Color emojiColor{255, 255, 255, paint.color.a};
    for (const LaidGlyph& laid : block.glyphs) {
        const AtlasGlyph* glyph = glyphs_.Find(laid.face, pixelSize, laid.point);
        if (!glyph) {
            continue;
        }
        // Each line is aligned by its own width: one of 4 em centred in a box of 10 em starts at
        // 3.
        const float lineLeft = (boxWidth - block.lineWidths[laid.line]) * column;
        const float baseline = blockTop + static_cast<float>(laid.line) * block.lineHeight + ascent;
        const float x0 = lineLeft + laid.x;
        const float y0 = baseline - glyph->ascent / glyph->pixelsPerEm;
        const float x1 = x0 + static_cast<float>(glyph->rect.w) / glyph->pixelsPerEm;
        const float y1 = y0 + static_cast<float>(glyph->rect.h) / glyph->pixelsPerEm;
        const float u0 = static_cast<float>(glyph->rect.x) / GlyphAtlas::kPageSize;
        const float v0 = static_cast<float>(glyph->rect.y) / GlyphAtlas::kPageSize;
        const float u1 = static_cast<float>(glyph->rect.x + glyph->rect.w) / GlyphAtlas::kPageSize;
        const float v1 = static_cast<float>(glyph->rect.y + glyph->rect.h) / GlyphAtlas::kPageSize;
        // Emoji keep their own colours; the text's colour only fades them.
        const SDL_Color color = laid.face == FontFace::Emoji ? emojiColor : paint.color;
        const QuadCorners corners{{{place(x0, y1), {u0, v1}},
                                   {place(x1, y1), {u1, v1}},
                                   {place(x1, y0), {u1, v0}},
                                   {place(x0, y0), {u0, v0}}}};
        // Passed as not art, so a glyph gets no ready-made copy at its size and tint.
        AddQuad(glyph->page, corners, color, false);
    }
}

// Tries the cheapest way first: a straight copy or fill, then a turned copy, then two triangles.
// The corners run from the bottom-left anticlockwise, and both copies read the direction of the
// texture from that order.
void DrawListPainter::AddQuad(SDL_Texture* texture, const QuadCorners& corners, SDL_Color color,
                              bool art) {
    if (measuring_) {
        // A copy, straight or turned, covers the quad's corners.
        for (const QuadCorner& corner : corners) {
            Reach(corner.position);
        }
        return;
    }
    if (CopyRectangle(texture, corners, color, art) || CopyTurned(texture, corners, color)) {
        return;
    }
    // SDL's software renderer takes two triangles that make an upright rectangle for a copy,
    // which it scales; other triangles are filled pixel by pixel wherever they are cut.
    if (texture && Upright(corners)) {
        NoteUncuttable(Around(corners, [](const QuadCorner& c) { return c.position; }));
    }
    std::vector<SDL_Vertex> quad;
    for (const QuadCorner& corner : corners) {
        quad.push_back({corner.position, color, corner.uv});
    }
    AddTriangles(texture, quad, {0, 1, 2, 0, 2, 3}, art);
}

SDL_Rect DrawListPainter::SourceTexels(SDL_Texture* texture, SDL_FPoint uvTopLeft,
                                       SDL_FPoint uvBottomRight) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const auto texel = [](float uv, int size) {
        return static_cast<int>(std::lround(uv * static_cast<float>(size)));
    };
    // Both edges are rounded to whole texels and at least one is kept: in a texture 256 wide, u
    // from 0.25 to 0.5 gives 64 texels from 64, while a thinner sliver still has something to
    // copy.
    const int left = texel(uvTopLeft.x, width);
    const int top = texel(uvTopLeft.y, height);
    return {left, top, std::max(texel(uvBottomRight.x, width) - left, 1),
            std::max(texel(uvBottomRight.y, height) - top, 1)};
}

// Draws an upright quad on the software renderer and returns true once it is dealt with. False
// leaves nothing drawn, so AddQuad can go on to the next way.
bool DrawListPainter::CopyRectangle(SDL_Texture* texture, const QuadCorners& corners,
                                    SDL_Color color, bool art) {
    constexpr float kSlack = 0.01f;  // pixels
    const auto [bottomLeft, bottomRight, topRight, topLeft] = corners;
    const bool upright = std::abs(bottomLeft.position.y - bottomRight.position.y) < kSlack &&
                         std::abs(topLeft.position.y - topRight.position.y) < kSlack &&
                         std::abs(bottomLeft.position.x - topLeft.position.x) < kSlack &&
                         std::abs(bottomRight.position.x - topRight.position.x) < kSlack &&
                         std::abs(bottomRight.position.x - bottomLeft.position.x) > kSlack &&
                         std::abs(bottomLeft.position.y - topLeft.position.y) > kSlack;
    if (!software_ || !upright) {
        return false;
    }
    // Mirrored on the screen, or sampling its texture backwards: the texture flipped (a pet
    // walking to the left).
    int flip = SDL_FLIP_NONE;
    // Being mirrored on the screen and sampling backwards cancel each other, so the texture is
    // flipped only when exactly one of them holds.
    if ((bottomRight.position.x < bottomLeft.position.x) != (bottomRight.uv.x < topLeft.uv.x)) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if ((bottomLeft.position.y < topLeft.position.y) != (bottomRight.uv.y < topLeft.uv.y)) {
        flip |= SDL_FLIP_VERTICAL;
    }
    // A glyph is turned or flipped by a turned copy.
    if (texture && flip != SDL_FLIP_NONE && !art) {
        return false;
    }
    Flush();
    const float left = std::min(bottomLeft.position.x, bottomRight.position.x);
    const float top = std::min(topLeft.position.y, bottomLeft.position.y);
    const SDL_FRect target{left, top,
                           std::max(bottomLeft.position.x, bottomRight.position.x) - left,
                           std::max(topLeft.position.y, bottomLeft.position.y) - top};
    const SDL_FPoint uvTopLeft{std::min(topLeft.uv.x, bottomRight.uv.x),
                               std::min(topLeft.uv.y, bottomRight.uv.y)};
    const SDL_FPoint uvBottomRight{std::max(topLeft.uv.x, bottomRight.uv.x),
                                   std::max(topLeft.uv.y, bottomRight.uv.y)};
    if (!texture) {
        if (color.a < 255 && BlendFill(target, color)) {
            return true;
        }
        // An opaque fill need not blend: many times faster.
        if (color.a == 255) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        }
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &target);
        // The rest of the painting counts on blending, so it is restored after an opaque fill.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return true;
    }
    const SDL_Rect source = SourceTexels(texture, uvTopLeft, uvBottomRight);
    // Whole pixels, so that art at its own size is copied without scaling.
    const int x = static_cast<int>(std::lround(target.x));
    const int y = static_cast<int>(std::lround(target.y));
    // The far edge is rounded, not the width, so neighbours that share an edge meet without a gap:
    // from 10.4 with a width of 20.3 the right edge is 30.7, which becomes 31, and a tile starting
    // at 30.7 starts at 31 too.
    SDL_Rect exact{x, y, static_cast<int>(std::lround(target.x + target.w)) - x,
                   static_cast<int>(std::lround(target.y + target.h)) - y};
    if (std::abs(exact.w - source.w) <= 1 && std::abs(exact.h - source.h) <= 1) {
        // A difference of one pixel comes from rounding, and giving it up avoids scaling: a 40 x
        // 40 source meant for 41 x 40 is drawn at 40 x 40.
        exact.w = source.w;
        exact.h = source.h;
    }
    SDL_Texture* drawn = texture;
    const SDL_Rect* from = &source;
    SDL_Color tint = color;
    // Art scaled or tinted at rest is copied from a copy made at its size and tint, except art
    // larger than the output, whose copy would cost more memory than the scaling costs time.
    const bool scaled = exact.w != source.w || exact.h != source.h;
    // A ready copy already holds the scaling, tint and flip, so these are reset for the draw. When
    // none is returned, the art is drawn directly this time and its place, widened by the margin,
    // is noted in unsettled_.
    if (art && (scaled || !Untinted(color) || flip != SDL_FLIP_NONE) && exact.w > 0 &&
        exact.h > 0 && exact.w <= outputWidth_ && exact.h <= outputHeight_) {
        if (SDL_Texture* copy =
                textures_.ExactCopy(texture, source, exact.w, exact.h, color,
                                    static_cast<SDL_RendererFlip>(flip), paintedFrames_)) {
            drawn = copy;
            from = nullptr;
            tint = {255, 255, 255, 255};
            flip = SDL_FLIP_NONE;
        } else if (const PixelRect place{exact.x - kMargin, exact.y - kMargin,
                                         exact.w + 2 * kMargin, exact.h + 2 * kMargin};
                   std::ranges::find(unsettled_, place) == unsettled_.end()) {
            // Once, though the art be drawn in several parts.
            unsettled_.push_back(place);
        }
    }
    if (from && (exact.w != from->w || exact.h != from->h)) {
        NoteUncuttable({static_cast<float>(exact.x), static_cast<float>(exact.y),
                        static_cast<float>(exact.w), static_cast<float>(exact.h)});
    }
    // Set before each copy, because the modulation stays on the texture and another item may have
    // left its own there.
    SDL_SetTextureColorMod(drawn, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(drawn, tint.a);
    if (flip != SDL_FLIP_NONE) {
        SDL_RenderCopyEx(renderer_, drawn, from, &exact, 0, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
    } else {
        SDL_RenderCopy(renderer_, drawn, from, &exact);
    }
    return true;
}

// Blends straight into the target's pixels. False, when there is no surface or the renderer is
// drawing into a texture instead, sends the caller to SDL's own fill.
bool DrawListPainter::BlendFill(const SDL_FRect& target, SDL_Color color) {
    SDL_Surface* surface = targetSurface_ ? targetSurface_() : nullptr;
    if (surface == nullptr || SDL_GetRenderTarget(renderer_) != nullptr) {
        return false;
    }
    // Whole pixels as the software renderer takes a fill's rectangle, cut to the part painted.
    SDL_Rect area{static_cast<int>(target.x), static_cast<int>(target.y),
                  std::max(static_cast<int>(target.w), 1), std::max(static_cast<int>(target.h), 1)};
    if (part_ != nullptr) {
        const SDL_Rect part = ToSdlRect(*part_);
        if (!SDL_IntersectRect(&area, &part, &area)) {
            // Nothing of the fill lies in the part, which counts as done; false would make the
            // caller fill it again through SDL.
            return true;
        }
    }
    // What the renderer holds back is drawn first, under the fill.
    SDL_RenderFlush(renderer_);
    return engine::BlendFill(*surface, area, color);
}

bool DrawListPainter::CopyTurned(SDL_Texture* texture, const QuadCorners& corners,
                                 SDL_Color color) {
    // Also the limit for how far the corners may be from square: the dot product divided by the
    // longer side is how far the shorter side leans along it, so half a pixel of lean is let
    // through.
    constexpr float kSlack = 0.5f;  // pixels
    if (!software_ || !texture) {
        return false;
    }
    const auto [bottomLeft, bottomRight, topRight, topLeft] = corners;
    const auto minus = [](SDL_FPoint a, SDL_FPoint b) { return SDL_FPoint{a.x - b.x, a.y - b.y}; };
    // The texture's x and y axes as the quad carries them, in renderer pixels (y down).
    const SDL_FPoint across = minus(bottomRight.position, bottomLeft.position);
    const SDL_FPoint down = minus(bottomLeft.position, topLeft.position);
    const float width = std::hypot(across.x, across.y);
    const float height = std::hypot(down.x, down.y);
    const SDL_FPoint topAcross = minus(topRight.position, topLeft.position);
    // A rectangle: opposite sides alike and the corners square (a sheared or perspective quad
    // is left to the triangles).
    if (width < 1 || height < 1 ||
        std::hypot(topAcross.x - across.x, topAcross.y - across.y) > kSlack ||
        std::abs(across.x * down.x + across.y * down.y) > kSlack * std::max(width, height)) {
        return false;
    }
    int flip = SDL_FLIP_NONE;
    // SDL turns clockwise on the screen, as atan2 runs with y down.
    const float radians = std::atan2(across.y, across.x);
    // A mirrored quad is the texture flipped top to bottom, then turned.
    if (-std::sin(radians) * down.x + std::cos(radians) * down.y < 0) {
        // Turning the down axis back by the angle gives a positive y unless the quad is mirrored.
        // With across (-10, 0) and down (0, 20), the angle is half a turn and y becomes -20: a
        // vertical flip and a half turn together mirror the glyph left to right.
        flip ^= SDL_FLIP_VERTICAL;
    }
    SDL_FPoint uvTopLeft = topLeft.uv;
    SDL_FPoint uvBottomRight = bottomRight.uv;
    if (uvBottomRight.x < uvTopLeft.x) {
        std::swap(uvTopLeft.x, uvBottomRight.x);
        // Toggled, not set, so that sampling backwards on an already flipped axis brings it back
        // to unflipped.
        flip ^= SDL_FLIP_HORIZONTAL;
    }
    if (uvBottomRight.y < uvTopLeft.y) {
        std::swap(uvTopLeft.y, uvBottomRight.y);
        flip ^= SDL_FLIP_VERTICAL;
    }
    Flush();
    const SDL_Rect source = SourceTexels(texture, uvTopLeft, uvBottomRight);
    const SDL_FPoint centre{(bottomLeft.position.x + topRight.position.x) / 2,
                            (bottomLeft.position.y + topRight.position.y) / 2};
    // The rectangle before turning, around the quad's centre; with no pivot given, SDL turns it
    // about its own middle.
    const SDL_FRect target{centre.x - width / 2, centre.y - height / 2, width, height};
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(renderer_, texture, &source, &target,
                      static_cast<double>(radians) * 180.0 / std::numbers::pi, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    return true;
}

void DrawListPainter::Use(SDL_Texture* texture) {
    if (texture != batchTexture_) {
        // Waiting triangles belong to the old texture, and Flush draws with batchTexture_, so it
        // has to run before the change.
        Flush();
        batchTexture_ = texture;
    }
}

// The index returned holds until the next Flush, which starts the counting at 0 again, so Use must
// be called before a shape's first vertex and not between its vertices.
int DrawListPainter::AddVertex(SDL_FPoint position, SDL_Color color, SDL_FPoint uv) {
    if (measuring_) {
        Reach(position);
    }
    vertices_.push_back({position, color, uv});
    return static_cast<int>(vertices_.size()) - 1;
}

void DrawListPainter::AddTriangle(int a, int b, int c) {
    indices_.insert(indices_.end(), {a, b, c});
}

void DrawListPainter::Flush() {
    if (!indices_.empty() && !measuring_) {
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    // Emptied even when nothing is drawn, which is how a measuring run throws away its shapes.
    vertices_.clear();
    indices_.clear();
}

}  // namespace pawpair::engine
