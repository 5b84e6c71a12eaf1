#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/color.h"

namespace pawpair::engine {

struct Rgba8 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    friend bool operator==(Rgba8, Rgba8) = default;
};

Rgba8 ToRgba8(Color color);
// The pixel's luminance in each channel, its alpha kept.
Rgba8 Greyed(Rgba8 pixel);

// Pixels in memory, row by row from the top-left, 8-bit RGBA with straight (not premultiplied)
// alpha: what generated art is drawn into before it becomes a texture.
class PixelImage {
  public:
    PixelImage() = default;
    // Transparent.
    PixelImage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    Rgba8& At(int x, int y) { return pixels_[Index(x, y)]; }
    Rgba8 At(int x, int y) const { return pixels_[Index(x, y)]; }
    const Rgba8* data() const { return pixels_.data(); }
    Rgba8* data() { return pixels_.data(); }

    // Draws `source` over this image with its top-left at (x, y), alpha blended; what falls
    // outside is cut off.
    void DrawOver(const PixelImage& source, int x, int y);
    // Half the size (rounded down), each pixel the alpha-weighted mean of a 2 x 2 block, so that
    // transparent neighbours do not darken edges.
    PixelImage HalfSize() const;
    // `width` x `height`, smooth either way: halved copies while this is twice as large or more,
    // then bilinear, weighted by alpha like HalfSize.
    PixelImage Scaled(int width, int height) const;
    // The luminance of every pixel, alpha kept.
    PixelImage Greyed() const;

  private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace pawpair::engine
