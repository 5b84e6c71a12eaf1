#pragma once

#include "engine/backend/art.h"
#include "engine/backend/pixel_image.h"

namespace pawpair::engine {

// A rounded rectangle filling the image, anti-aliased, its fill a vertical gradient from `top` to
// `bottom`, with an optional border drawn inside the edge. A radius of half the smaller side
// makes a pill, or a circle on a square image.
// Radius and border width are in pixels.
PixelImage RoundedRectangle(int width, int height, float radius, Color top, Color bottom,
                            float borderWidth = 0, Color border = Color::Black());

// The soft shadow of a rounded rectangle of `width` x `height`: `color` (black by default),
// `opacity` at its core, fading out over `blur` pixels. The image is `blur` larger on every side.
PixelImage SoftShadow(int width, int height, float radius, float blur, float opacity = 0.5f,
                      Color color = Color::Black());

// The pixels of a shape description, its layers drawn in order.
PixelImage PaintShape(const ShapeArt& art);

}  // namespace pawpair::engine
