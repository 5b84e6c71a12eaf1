#include "engine/backend/pixel_image.h"

#include <algorithm>
#include <cmath>

namespace pawpair::engine {
namespace {

uint8_t ToByte(float unit) {
    return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Rgba8 ToRgba8(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

PixelImage::PixelImage(int width, int height)
    : width_{std::max(width, 0)},
      height_{std::max(height, 0)},
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

void PixelImage::DrawOver(const PixelImage& source, int x, int y) {
    for (int sy = std::max(0, -y); sy < source.height() && y + sy < height_; ++sy) {
        for (int sx = std::max(0, -x); sx < source.width() && x + sx < width_; ++sx) {
            const Rgba8 top = source.At(sx, sy);
            Rgba8& under = At(x + sx, y + sy);
            const float ta = static_cast<float>(top.a) / 255.0f;
            const float ua = static_cast<float>(under.a) / 255.0f;
            const float outA = ta + ua * (1 - ta);
            if (outA <= 0) {
                continue;
            }
            auto mix = [&](uint8_t t, uint8_t u) {
                return static_cast<uint8_t>(std::lround(
                    (static_cast<float>(t) * ta + static_cast<float>(u) * ua * (1 - ta)) / outA));
            };
            under = {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), ToByte(outA)};
        }
    }
}

PixelImage PixelImage::HalfSize() const {
    PixelImage half{width_ / 2, height_ / 2};
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int k = 0; k < 4; ++k) {
                const Rgba8 p = At(2 * x + k % 2, 2 * y + k / 2);
                const float weight = p.a;
                r += p.r * weight;
                g += p.g * weight;
                b += p.b * weight;
                a += weight;
            }
            if (a > 0) {
                half.At(x, y) = {static_cast<uint8_t>(std::lround(r / a)),
                                 static_cast<uint8_t>(std::lround(g / a)),
                                 static_cast<uint8_t>(std::lround(b / a)),
                                 static_cast<uint8_t>(std::lround(a / 4))};
            }
        }
    }
    return half;
}

PixelImage PixelImage::Greyed() const {
    PixelImage grey = *this;
    for (Rgba8& p : grey.pixels_) {
        p = engine::Greyed(p);
    }
    return grey;
}

Rgba8 Greyed(Rgba8 pixel) {
    const auto luminance =
        static_cast<uint8_t>(std::lround(0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b));
    return {luminance, luminance, luminance, pixel.a};
}

}  // namespace pawpair::engine
