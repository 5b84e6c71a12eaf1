#include "engine/backend/sdl/sdl_textures.h"

#include <cmath>

#include "engine/core/log.h"

namespace pawpair::engine {
namespace {

// Halving stops before the copies get too small to be worth a texture.
constexpr int kSmallestLevel = 16;

}  // namespace

SdlTextures::~SdlTextures() {
    for (auto& [name, entry] : textures_) {
        Destroy(entry.levels);
        Destroy(entry.greyLevels);
    }
}

void SdlTextures::Destroy(std::vector<SDL_Texture*>& textures) {
    for (SDL_Texture* texture : textures) {
        SDL_DestroyTexture(texture);
    }
    textures.clear();
}

SDL_Texture* SdlTextures::Upload(const PixelImage& image) {
    SDL_Texture* texture = SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (!texture) {
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, image.data(), image.width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

std::vector<SDL_Texture*> SdlTextures::UploadChain(const PixelImage& image) {
    std::vector<SDL_Texture*> levels;
    PixelImage level = image;
    while (true) {
        SDL_Texture* texture = Upload(level);
        if (!texture) {
            break;
        }
        levels.push_back(texture);
        // Only exact halves keep every sprite's texture coordinates valid on the smaller copy.
        const bool halves = level.width() % 2 == 0 && level.height() % 2 == 0;
        if (static_cast<int>(levels.size()) == kMaxLevels || !halves ||
            level.width() / 2 < kSmallestLevel || level.height() / 2 < kSmallestLevel) {
            break;
        }
        level = level.HalfSize();
    }
    return levels;
}

bool SdlTextures::Add(const std::string& name, const PixelImage& image, float pixelsPerUnit) {
    std::vector<SDL_Texture*> levels =
        image.empty() ? std::vector<SDL_Texture*>{} : UploadChain(image);
    if (levels.empty()) {
        Log::Error("SdlTextures::Add : cannot upload " + name + ": " + SDL_GetError());
        return false;
    }
    Entry& entry = textures_[name];
    Destroy(entry.levels);
    Destroy(entry.greyLevels);
    entry = Entry{image, std::move(levels), {}};
    registry_.AddTexture(name, image.width(), image.height(), pixelsPerUnit);
    return true;
}

Vector2 SdlTextures::SizeOf(std::string_view name) const {
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        return {};
    }
    return {static_cast<float>(found->second.original.width()),
            static_cast<float>(found->second.original.height())};
}

SDL_Texture* SdlTextures::Pick(std::string_view name, float texelsPerPixel, bool greyed) {
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        if (reportedMissing_.emplace(name).second) {
            Log::Warning("SdlTextures : no pixels for the texture " + std::string{name});
        }
        return nullptr;
    }
    Entry& entry = found->second;
    if (greyed && entry.greyLevels.empty()) {
        entry.greyLevels = UploadChain(entry.original.Greyed());
    }
    const std::vector<SDL_Texture*>& levels =
        greyed && !entry.greyLevels.empty() ? entry.greyLevels : entry.levels;
    const int wanted =
        texelsPerPixel > 1 ? static_cast<int>(std::floor(std::log2(texelsPerPixel))) : 0;
    return levels[static_cast<size_t>(std::min(wanted, static_cast<int>(levels.size()) - 1))];
}

}  // namespace pawpair::engine
