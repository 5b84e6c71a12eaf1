#include "engine/backend/repaint_gate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/backend/changed_area.h"

namespace pawpair::engine {
namespace {

// A fill edge moved less than this, in pixels, shows no change worth a frame (the painter has no
// antialiasing, so the picture is at most half a pixel behind): a countdown bar
// shrinking a pixel every few seconds repaints a few times a second, not sixty.
constexpr float kUnseenFillPixels = 0.5f;

float Distance(const Vector3& a, const Vector3& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// How far, in pixels, the edge of a screen quad's fill travels per unit of fill amount.
float FillTravel(const QuadDraw& quad) {
    const float width = Distance(quad.corners[0], quad.corners[1]);
    const float height = Distance(quad.corners[0], quad.corners[3]);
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
           std::equal(a.items.begin(), a.items.end(), b.items.begin(), b.items.end(),
                      [](const DrawItem& x, const DrawItem& y) { return SameLook(x, y); });
}

bool RepaintGate::NeedsPaint(const DrawList& list, const Surroundings& surroundings) {
    const bool trusted = shown_ && surroundings == surroundings_;
    if (trusted && spoiled_.empty() && SamePicture(list, list_)) {
        return false;
    }
    spoiledBefore_ = std::move(spoiled_);
    spoiled_.clear();
    previous_.reset();
    if (trusted && bounds_) {
        previous_ = std::move(list_);
        previousBounds_ = std::move(*bounds_);
    }
    bounds_.reset();
    shown_ = true;
    list_ = list;
    surroundings_ = surroundings;
    return true;
}

std::optional<std::vector<PixelRect>> RepaintGate::ChangedParts(
    const std::vector<PixelRect>& bounds) {
    std::optional<std::vector<PixelRect>> parts;
    if (shown_ && previous_) {
        const PixelRect output{0, 0, surroundings_.outputWidth, surroundings_.outputHeight};
        parts = ChangedArea(*previous_, previousBounds_, list_, bounds, output);
        for (const PixelRect& spoiled : spoiledBefore_) {
            if (const std::optional<PixelRect> inside = Intersection(spoiled, output);
                parts && inside) {
                parts->push_back(*inside);
            }
        }
        int64_t area = 0;
        for (const PixelRect& part : parts.value_or(std::vector<PixelRect>{})) {
            area += part.area();
        }
        if (2 * area >= output.area()) {
            parts.reset();
        }
    }
    previous_.reset();
    spoiledBefore_.clear();
    bounds_ = bounds;
    return parts;
}

void RepaintGate::Spoil(const std::vector<PixelRect>& parts) {
    spoiled_.insert(spoiled_.end(), parts.begin(), parts.end());
}

}  // namespace pawpair::engine
