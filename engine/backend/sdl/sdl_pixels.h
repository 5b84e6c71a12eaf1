#pragma once

#include <SDL2/SDL.h>

#include "engine/backend/pixel_image.h"
#include "engine/backend/pixel_rect.h"

namespace pawpair::engine {

// Art textures are kept in the format of the software renderer's surface, so that drawing them
// needs no conversion per pixel.
inline constexpr Uint32 kArtTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// A static, alpha-blended, linearly filtered texture; null (SDL_GetError says why) on failure.
SDL_Texture* CreateArtTexture(SDL_Renderer* renderer, int width, int height);
// Copies the image into `area` of the texture (all of it when null).
void UploadPixels(SDL_Texture* texture, const SDL_Rect* area, const PixelImage& image);
inline SDL_Rect ToSdlRect(const PixelRect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}
// The pixels of an SDL surface in any format.
PixelImage ToPixelImage(SDL_Surface& surface);

}  // namespace pawpair::engine
