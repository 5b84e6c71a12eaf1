/*
 * Saves a pixel image as PNG and loads an image file into one, with an SDL surface as the
 * go-between that is freed on every way out.
 */
#include "engine/backend/sdl/png_file.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <memory>

#include "engine/backend/sdl/sdl_pixels.h"
#include "engine/core/log.h"

namespace pawpair::engine {

// The surface borrows the image's memory with a pitch of width * 4, so rows must be packed without
// gaps: 10 pixels make 40 bytes. RGBA32 names the byte order in memory, whatever the machine's
// endianness.
bool SavePng(const PixelImage& image, const std::filesystem::path& file) {
    // SDL only reads the pixels; the surface does not outlive this call.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(image.data()), image.width(),
                                           image.height(), 32, image.width() * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
    // SDL_image shares SDL's error text, so the one message serves for a failed surface as well as
    // a failed write.
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        Log::Error("SavePng : cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

std::optional<PixelImage> LoadPng(const std::filesystem::path& file) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{IMG_Load(file.c_str()),
                                                                     SDL_FreeSurface};
    if (!surface) {
        Log::Error("LoadPng : cannot read " + file.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    return ToPixelImage(*surface);
}

}  // namespace pawpair::engine
