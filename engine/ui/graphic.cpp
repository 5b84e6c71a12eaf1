#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace pawpair::engine {
namespace {

float Cross(Vector3 a, Vector3 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Corners Graphic::ScreenCorners(const Canvas& canvas) const {
    const RectTransform* layout = rectTransform();
    if (layout == nullptr) {
        return {};
    }
    Corners corners = layout->worldCorners();
    for (Vector3& corner : corners) {
        const Vector2 screen = canvas.WorldToScreen(corner);
        corner = {screen.x, screen.y, 0};
    }
    return corners;
}

bool Graphic::Contains(Vector2 screenPoint, const Canvas& canvas) const {
    const Corners c = ScreenCorners(canvas);
    // A rectangle squashed to a line or a point covers nothing.
    if (std::abs(Cross(c[0], c[1], {c[2].x, c[2].y})) +
            std::abs(Cross(c[0], c[2], {c[3].x, c[3].y})) <
        1e-6f) {
        return false;
    }
    // Inside a convex quad: on the same side of all four edges, whichever way it winds (a mirrored
    // scale reverses it). Points on an edge count as inside.
    bool anyLeft = false;
    bool anyRight = false;
    for (size_t i = 0; i < c.size(); ++i) {
        const float side = Cross(c[i], c[(i + 1) % c.size()], screenPoint);
        anyLeft = anyLeft || side > 0;
        anyRight = anyRight || side < 0;
    }
    return !(anyLeft && anyRight);
}

DrawItem Graphic::MakeItem() const {
    DrawItem item;
    item.source = name();
    item.space = DrawSpace::Screen;
    item.color = color_;
    item.materialFloats = material_.floats();
    item.greyed = material_.greyed();
    return item;
}

}  // namespace pawpair::engine
