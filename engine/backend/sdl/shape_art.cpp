#include "engine/backend/sdl/shape_art.h"

#include <algorithm>
#include <cmath>

namespace pawpair::engine {
namespace {

// Signed distance, in pixels, from a pixel centre to the edge of a rounded rectangle centred at
// the origin with half extents (hx, hy): negative inside.
float RoundedBoxDistance(float px, float py, float hx, float hy, float radius) {
    const float qx = std::abs(px) - (hx - radius);
    const float qy = std::abs(py) - (hy - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

template <class Shade>
PixelImage Shape(int width, int height, float hx, float hy, float radius, Shade&& shade) {
    PixelImage image{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float px = static_cast<float>(x) + 0.5f - static_cast<float>(width) / 2;
            const float py = static_cast<float>(y) + 0.5f - static_cast<float>(height) / 2;
            image.At(x, y) = shade(RoundedBoxDistance(px, py, hx, hy, radius),
                                   static_cast<float>(y) / static_cast<float>(height));
        }
    }
    return image;
}

}  // namespace

PixelImage RoundedRectangle(int width, int height, float radius, Color top, Color bottom,
                            float borderWidth, Color border) {
    const float hx = static_cast<float>(width) / 2;
    const float hy = static_cast<float>(height) / 2;
    const float clamped = std::clamp(radius, 0.0f, std::min(hx, hy));
    return Shape(width, height, hx, hy, clamped, [&](float distance, float down) {
        Color fill = Lerp(top, bottom, down);
        if (borderWidth > 0) {
            // Inside the border band the border shows; the step is smoothed over one pixel.
            fill = Lerp(border, fill, Coverage(distance + borderWidth));
        }
        return ToRgba8(fill.WithAlpha(fill.a * Coverage(distance)));
    });
}

PixelImage SoftShadow(int width, int height, float radius, float blur, float opacity, Color color) {
    const int margin = static_cast<int>(std::ceil(blur));
    const float hx = static_cast<float>(width) / 2;
    const float hy = static_cast<float>(height) / 2;
    const float clamped = std::clamp(radius, 0.0f, std::min(hx, hy));
    return Shape(width + 2 * margin, height + 2 * margin, hx, hy, clamped,
                 [&](float distance, float) {
                     // Smoothstep from the edge inwards by half the blur to outwards by the rest.
                     const float t = std::clamp(0.5f - distance / std::max(blur, 1.0f), 0.0f, 1.0f);
                     const float alpha = t * t * (3 - 2 * t) * opacity;
                     return ToRgba8(color.WithAlpha(alpha));
                 });
}

namespace {

PixelImage PaintLayer(const ShapeLayer& layer) {
    if (const auto* shadow = std::get_if<SoftShadowLayer>(&layer)) {
        return SoftShadow(shadow->width, shadow->height, shadow->radius, shadow->blur,
                          shadow->opacity, shadow->color);
    }
    const auto& rect = std::get<RoundedRectLayer>(layer);
    return RoundedRectangle(rect.width, rect.height, rect.radius, rect.top, rect.bottom,
                            rect.borderWidth, rect.border);
}

}  // namespace

PixelImage PaintShape(const ShapeArt& art) {
    const PixelSize size = SizeOf(art);
    PixelImage image{size.width, size.height};
    for (const ShapeLayer& layer : art.layers) {
        const auto [x, y] = std::visit([](const auto& l) { return std::pair{l.x, l.y}; }, layer);
        if (art.layers.size() == 1 && x == 0 && y == 0) {
            // Taken as it is: blending over nothing would blacken the colour of its clear pixels,
            // which a filtering renderer blends in at the edges.
            return PaintLayer(layer);
        }
        image.DrawOver(PaintLayer(layer), x, y);
    }
    return image;
}

}  // namespace pawpair::engine
