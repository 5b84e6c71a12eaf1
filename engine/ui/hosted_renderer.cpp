/*
 * Runs a world-space renderer into a private list, orders that list along the canvas's forward
 * axis, rewrites each shape in screen pixels through Canvas::WorldToScreen, and appends the
 * results to the interface's items. Depths and scales are read from the world-space shapes, so
 * sorting and measuring have to come before the conversion.
 */
#include "engine/ui/hosted_renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace pawpair::engine {
namespace {

Vector3 ToScreen(const Canvas& canvas, Vector3 world) {
    const Vector2 screen = canvas.WorldToScreen(world);
    return {screen.x, screen.y, 0};
}

// Screen pixels per world unit across the canvas's plane at `world`.
float PixelsPerUnit(const Canvas& canvas, Vector3 world) {
    const Vector3 up = canvas.transform().rotation().Rotate({0, 1, 0});
    const Vector3 step = ToScreen(canvas, world + up) - ToScreen(canvas, world);
    return std::hypot(step.x, step.y);
}

struct ToScreenSpace {
    const Canvas& canvas;
    // Fixed for one item: corners and points are projected one by one, while line width and text
    // size take the scale found at the item's centre.
    float pixelsPerUnit;

    void operator()(QuadDraw& quad) const {
        for (Vector3& corner : quad.corners) {
            corner = ToScreen(canvas, corner);
        }
    }
    void operator()(LineDraw& line) const {
        for (Vector3& point : line.points) {
            point = ToScreen(canvas, point);
        }
        line.width *= pixelsPerUnit;
    }
    void operator()(TextDraw& text) const {
        for (Vector3& corner : text.box) {
            corner = ToScreen(canvas, corner);
        }
        text.style.size *= pixelsPerUnit;
    }
};

}  // namespace

void DrawHostedRenderer(const Renderer& renderer, UiDrawContext& context) {
    std::vector<DrawItem> drawn;
    const Transform& space = context.canvas.transform();
    const Canvas& canvas = context.canvas;
    // The canvas is the picture: its plane faces the viewer, x to the right.
    const DrawViewpoint viewpoint{space.rotation(),
                                  [&canvas](Vector3 point) { return canvas.WorldToScreen(point); }};
    // The items land in a list of their own, so the sort below cannot reorder what the interface
    // has already added.
    DrawContext world{context.textures, context.fonts, drawn, &viewpoint};
    renderer.Draw(world);
    const Vector3 origin = space.position();
    const Vector3 forward = space.rotation().Rotate({0, 0, 1});
    for (DrawItem& item : drawn) {
        item.depth = Dot(CentreOf(item) - origin, forward);
    }
    // A larger depth is farther away and goes first; the stable sort leaves items of equal depth
    // in the order the renderer drew them.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
    for (DrawItem& item : drawn) {
        // Each item gets its own scale, since under a perspective camera a farther one covers
        // fewer pixels per unit.
        const ToScreenSpace convert{context.canvas, PixelsPerUnit(context.canvas, CentreOf(item))};
        std::visit(convert, item.shape);
        item.space = DrawSpace::Screen;
        item.depth = 0;  // as every screen item: their order is the list's
        context.items.push_back(std::move(item));
    }
}

}  // namespace pawpair::engine
