#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pawpair::engine {
namespace {

float EdgeLength(const Vector3& a, const Vector3& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

float FillTravel(const QuadDraw& quad) {
    const float width = EdgeLength(quad.corners[0], quad.corners[1]);
    const float height = EdgeLength(quad.corners[0], quad.corners[3]);
    switch (quad.fill.method) {
        case FillMethod::Horizontal:
            return width;
        case FillMethod::Vertical:
            return height;
        case FillMethod::Radial360:
            // The sweep's tip runs round the rectangle: never more than its longer side per
            // radian.
            return 2 * std::numbers::pi_v<float> * std::max(width, height);
        case FillMethod::None:
            break;
    }
    return 0;
}

namespace {

// Equal, or two screen quads that differ only in a fill amount too close to be seen.
bool SameLook(const DrawItem& a, const DrawItem& b) {
    if (a == b) {
        return true;
    }
    const auto* quadA = std::get_if<QuadDraw>(&a.shape);
    const auto* quadB = std::get_if<QuadDraw>(&b.shape);
    if (a.space != DrawSpace::Screen || quadA == nullptr || quadB == nullptr ||
        quadA->fill.method == FillMethod::None) {
        return false;
    }
    DrawItem sameFill = b;
    std::get<QuadDraw>(sameFill.shape).fill.amount = quadA->fill.amount;
    return a == sameFill && std::abs(quadA->fill.amount - quadB->fill.amount) * FillTravel(*quadA) <
                                kUnseenFillPixels;
}

}  // namespace

bool SamePicture(const DrawList& a, const DrawList& b) {
    return a.screenWidth == b.screenWidth && a.screenHeight == b.screenHeight &&
           a.views == b.views &&
           std::ranges::equal(a.items, b.items,
                              [](const DrawItem& x, const DrawItem& y) { return SameLook(x, y); });
}

}  // namespace pawpair::engine
