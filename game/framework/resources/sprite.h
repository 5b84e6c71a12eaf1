#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace pawpair::framework {

// Pixels of an image, from its top-left corner.
struct PixelRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const PixelRect&) const = default;
};

// A picture as content describes it: the image file it is cut from and, for a frame of a sprite
// sheet, where in that image. The renderer reads the pixels; holders share a sprite, and its image
// is released when the last one lets go.
struct Sprite {
    std::string name;
    std::filesystem::path image;
    std::optional<PixelRect> frame;  // none: the whole image
};

}  // namespace pawpair::framework
