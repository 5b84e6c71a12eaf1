#include "engine/backend/sdl/sdl_pixels.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace pawpair::engine {
namespace {

// Rows converted and uploaded at once.
constexpr int kUploadRows = 64;

}  // namespace

SDL_Texture* CreateArtTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, kArtTextureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

void UploadPixels(SDL_Texture* texture, const SDL_Rect* area, const PixelImage& image) {
    const int pitch = image.width() * 4;
    const SDL_Rect whole = area != nullptr ? *area : SDL_Rect{0, 0, image.width(), image.height()};
    // A band of rows at a time: a large image needs no second whole copy in the texture's format.
    const int band = std::min(kUploadRows, image.height());
    std::vector<uint8_t> converted(static_cast<size_t>(pitch) * static_cast<size_t>(band));
    for (int y = 0; y < image.height(); y += band) {
        const int rows = std::min(band, image.height() - y);
        SDL_ConvertPixels(
            image.width(), rows, SDL_PIXELFORMAT_RGBA32,
            image.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width()), pitch,
            kArtTextureFormat, converted.data(), pitch);
        const SDL_Rect part{whole.x, whole.y + y, image.width(), rows};
        SDL_UpdateTexture(texture, &part, converted.data(), pitch);
    }
}

void ClearTexture(SDL_Texture* texture, int width, int height) {
    const int band = std::min(kUploadRows, height);
    // All bits clear is transparent in the art format.
    const std::vector<uint8_t> clear(static_cast<size_t>(width) * 4 * static_cast<size_t>(band));
    for (int y = 0; y < height; y += band) {
        const SDL_Rect part{0, y, width, std::min(band, height - y)};
        SDL_UpdateTexture(texture, &part, clear.data(), width * 4);
    }
}

bool BlendFill(SDL_Surface& surface, const SDL_Rect& area, SDL_Color color) {
    const SDL_PixelFormat& format = *surface.format;
    // The byte of a channel is its shift over eight in a little-endian word.
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN || format.BytesPerPixel != 4 || format.Rloss != 0 ||
        format.Gloss != 0 || format.Bloss != 0 || format.Rshift % 8 != 0 ||
        format.Gshift % 8 != 0 || format.Bshift % 8 != 0) {
        return false;
    }
    SDL_Rect clipped;
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    if (!SDL_IntersectRect(&area, &whole, &clipped)) {
        return true;
    }
    // out = (in * (256 - a) + source * a + 128) / 256 in every byte, with a from 0 to 256: no
    // byte overflows 16 bits, and the loop below runs many bytes at a time.
    const unsigned alpha = color.a + (color.a >> 7);
    const auto inverse = static_cast<uint16_t>(256 - alpha);
    // What each byte of a pixel blends towards; an alpha byte, or one no channel uses, towards
    // 255, which adds the colour's alpha to the one there.
    uint8_t toward[4] = {255, 255, 255, 255};
    toward[format.Rshift / 8] = color.r;
    toward[format.Gshift / 8] = color.g;
    toward[format.Bshift / 8] = color.b;
    // Four pixels' worth, so that the loop below takes sixteen bytes at a time.
    uint16_t add[16];
    for (int i = 0; i < 16; ++i) {
        add[i] = static_cast<uint16_t>(toward[i % 4] * alpha + 128);
    }
    if (SDL_MUSTLOCK(&surface)) {
        SDL_LockSurface(&surface);
    }
    const int bytes = clipped.w * 4;
    for (int y = clipped.y; y < clipped.y + clipped.h; ++y) {
        uint8_t* row = static_cast<uint8_t*>(surface.pixels) + y * surface.pitch + clipped.x * 4;
        int x = 0;
        for (; x + 16 <= bytes; x += 16) {
            for (int i = 0; i < 16; ++i) {
                row[x + i] =
                    static_cast<uint8_t>(static_cast<uint16_t>(row[x + i] * inverse + add[i]) >> 8);
            }
        }
        for (; x < bytes; ++x) {
            row[x] =
                static_cast<uint8_t>(static_cast<uint16_t>(row[x] * inverse + add[x % 4]) >> 8);
        }
    }
    if (SDL_MUSTLOCK(&surface)) {
        SDL_UnlockSurface(&surface);
    }
    return true;
}

PixelImage ToPixelImage(SDL_Surface& surface) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba{
        SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
    PixelImage image{surface.w, surface.h};
    // A failed conversion gives the image as constructed, at the surface's size.
    if (!rgba) {
        return image;
    }
    // Rows are copied one at a time because SDL may pad them, which makes the surface's pitch
    // larger than width * 4.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * sizeof(Rgba8));
    }
    return image;
}

}  // namespace pawpair::engine
