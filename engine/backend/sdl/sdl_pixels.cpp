/*
 * Moves pictures between the engine's RGBA images and SDL: art textures are created and filled in
 * kArtTextureFormat, and surfaces are read back as RGBA.
 */
#include "engine/backend/sdl/sdl_pixels.h"

#include <cstring>
#include <memory>
#include <vector>

namespace pawpair::engine {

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
    // Both formats take four bytes a pixel, so one pitch describes the source and the converted
    // copy.
    const int pitch = image.width() * 4;
    std::vector<uint8_t> converted(static_cast<size_t>(pitch) *
                                   static_cast<size_t>(image.height()));
    SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, image.data(), pitch,
                      kArtTextureFormat, converted.data(), pitch);
    SDL_UpdateTexture(texture, area, converted.data(), pitch);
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
