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
// Makes every texel of a texture of that size transparent.
void ClearTexture(SDL_Texture* texture, int width, int height);
inline SDL_Rect ToSdlRect(const PixelRect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}
// The pixels of an SDL surface in any format.
PixelImage ToPixelImage(SDL_Surface& surface);
// Blends `color` over `area` of a 32-bit surface as SDL's blend mode does (colour by its alpha
// over what is there, alpha added), a pixel within one step of SDL's own; false, nothing drawn,
// for another kind of surface. SDL's software renderer blends a fill a pixel at a time through a
// general routine, several times slower.
bool BlendFill(SDL_Surface& surface, const SDL_Rect& area, SDL_Color color);

}  // namespace pawpair::engine
