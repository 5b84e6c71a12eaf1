/*
 * Blends, scales and greys 8-bit images with straight alpha. Both scaling paths gather source
 * pixels in an alpha-weighted sum and divide the colour by the summed alpha at the end; Scaled
 * halves the image by way of HalfSize until bilinear sampling of four neighbours is enough. Except
 * for DrawOver, which changes its image in place, the operations return new images.
 */
#include "engine/backend/pixel_image.h"

#include <algorithm>
#include <cmath>

namespace pawpair::engine {
namespace {

// Clamps first, so out-of-range colours saturate instead of wrapping; 0.5 becomes 127.5 and rounds
// to 128.
uint8_t ToByte(float unit) {
    return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

// Pixels summed, each weighted by its share and its alpha, so that clear pixels, whatever colour
// they hold, add nothing to the colour of the mean.
struct AlphaWeightedSum {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    void Add(Rgba8 p, float share) {
        const float weight = share * p.a;
        r += p.r * weight;
        g += p.g * weight;
        b += p.b * weight;
        a += weight;
    }
    // Clear when nothing was covered; `alphaScale` turns the summed alpha into the mean's.
    Rgba8 Mean(float alphaScale) const {
        // Also keeps the divisions below from dividing by zero.
        if (a <= 0) {
            return {};
        }
        // One opaque red pixel among three clear ones, at share 1 each: a = 255, red stays 255,
        // and alpha is 255 x 0.25 = 63.75, so 64.
        return {static_cast<uint8_t>(std::lround(r / a)), static_cast<uint8_t>(std::lround(g / a)),
                static_cast<uint8_t>(std::lround(b / a)),
                static_cast<uint8_t>(std::lround(std::min(a * alphaScale, 255.0f)))};
    }
};

}  // namespace

Rgba8 ToRgba8(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Negative sizes become 0. The pixel count reads width_ and height_, which must stay declared
// before pixels_ to be set by then.
PixelImage::PixelImage(int width, int height)
    : width_{std::max(width, 0)},
      height_{std::max(height, 0)},
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

void PixelImage::DrawOver(const PixelImage& source, int x, int y) {
    // Starts inside the source when y is negative: at y = -3 the first row read is 3, landing on
    // row 0.
    for (int sy = std::max(0, -y); sy < source.height() && y + sy < height_; ++sy) {
        for (int sx = std::max(0, -x); sx < source.width() && x + sx < width_; ++sx) {
            const Rgba8 top = source.At(sx, sy);
            Rgba8& under = At(x + sx, y + sy);
            const float ta = static_cast<float>(top.a) / 255.0f;
            const float ua = static_cast<float>(under.a) / 255.0f;
            const float outA = ta + ua * (1 - ta);
            // Both pixels are clear: nothing to blend, and mix would divide by zero.
            if (outA <= 0) {
                continue;
            }
            // Straight alpha: each colour counts by the coverage it contributes, and dividing by
            // outA takes the coverage out again.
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
            AlphaWeightedSum sum;
            for (int k = 0; k < 4; ++k) {
                // k walks the block: k % 2 is the column, k / 2 the row. An odd last row or column
                // is never read.
                sum.Add(At(2 * x + k % 2, 2 * y + k / 2), 1);
            }
            half.At(x, y) = sum.Mean(0.25f);
        }
    }
    return half;
}

PixelImage PixelImage::Scaled(int width, int height) const {
    // Both sides must be at least twice the target, so a halved copy is never smaller than it. The
    // checks for positive sizes end the recursion, which a 0 x 0 target would otherwise never
    // leave.
    if (width > 0 && height > 0 && width_ >= 2 * width && height_ >= 2 * height) {
        return HalfSize().Scaled(width, height);
    }
    PixelImage scaled{width, height};
    if (empty()) {
        return scaled;
    }
    const float stepX = static_cast<float>(width_) / static_cast<float>(scaled.width());
    const float stepY = static_cast<float>(height_) / static_cast<float>(scaled.height());
    for (int y = 0; y < scaled.height(); ++y) {
        // The source point under this pixel's centre, in source pixels from the first's centre.
        const float fy = (static_cast<float>(y) + 0.5f) * stepY - 0.5f;
        const int y0 = static_cast<int>(std::floor(fy));
        const float ty = fy - static_cast<float>(y0);
        for (int x = 0; x < scaled.width(); ++x) {
            const float fx = (static_cast<float>(x) + 0.5f) * stepX - 0.5f;
            // Floor, not a cast: from 2 pixels to 4, the first fx is -0.25, giving x0 = -1 and tx
            // = 0.75, where truncating would make tx negative. The clamp below then reads column 0
            // for both neighbours.
            const int x0 = static_cast<int>(std::floor(fx));
            const float tx = fx - static_cast<float>(x0);
            AlphaWeightedSum sum;
            for (int k = 0; k < 4; ++k) {
                sum.Add(At(std::clamp(x0 + k % 2, 0, width_ - 1),
                           std::clamp(y0 + k / 2, 0, height_ - 1)),
                        (k % 2 != 0 ? tx : 1 - tx) * (k / 2 != 0 ? ty : 1 - ty));
            }
            // The four shares add up to 1, so the summed alpha is already the mean.
            scaled.At(x, y) = sum.Mean(1);
        }
    }
    return scaled;
}

PixelImage PixelImage::Greyed() const {
    PixelImage grey = *this;
    for (Rgba8& p : grey.pixels_) {
        // Qualified, since the member of the same name hides the free function here.
        p = engine::Greyed(p);
    }
    return grey;
}

// The weights add up to 1, so greys keep their value; pure red gives 76.
Rgba8 Greyed(Rgba8 pixel) {
    const auto luminance =
        static_cast<uint8_t>(std::lround(0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b));
    return {luminance, luminance, luminance, pixel.a};
}

}  // namespace pawpair::engine
