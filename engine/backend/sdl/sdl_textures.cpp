/*
 * Turns named images into SDL textures and answers, for each draw, which texture to sample. An
 * image becomes a chain of halved textures, at once or when a painting still under way is first
 * asked for; a greyed chain is made from the first on demand. From a picked texture come two
 * caches of ready-made copies, scaled rectangles and drawn triangles, both keyed by the source's
 * pointer. A copy is made only after requests in enough different frames, and goes when it falls
 * out of use or its source is replaced. Making copies and reading back borrow the renderer's
 * target and put the previous one back.
 */
#include "engine/backend/sdl/sdl_textures.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/backend/sdl/sdl_pixels.h"
#include "engine/core/log.h"

namespace pawpair::engine {
namespace {

// Halving stops before the copies get too small to be worth a texture.
constexpr int kSmallestLevel = 16;
// Exact-size copies not drawn for this many frames are dropped, looked for every kSweepFrames.
constexpr uint64_t kKeepFrames = 120;
constexpr uint64_t kSweepFrames = 30;

// The colour of every pixel, when they are all one.
std::optional<Rgba8> OneColourOf(const PixelImage& image) {
    if (image.empty()) {
        return std::nullopt;
    }
    // One pixel that differs settles it, so only a plain image is scanned to its end. The scan
    // takes the pixels as one run of width times height.
    const Rgba8 first = image.At(0, 0);
    const Rgba8* pixels = image.data();
    const size_t count = static_cast<size_t>(image.width()) * static_cast<size_t>(image.height());
    for (size_t i = 1; i < count; ++i) {
        if (pixels[i] != first) {
            return std::nullopt;
        }
    }
    return first;
}

// Packs red into the top byte and alpha into the lowest: {255, 128, 0, 64} becomes 0xFF800040.
// MakeCopy takes the bytes out with the same shifts, so the two must change together.
uint32_t PackedTint(SDL_Color tint) {
    return static_cast<uint32_t>(tint.r) << 24 | static_cast<uint32_t>(tint.g) << 16 |
           static_cast<uint32_t>(tint.b) << 8 | tint.a;
}

}  // namespace

// Must run while the renderer still lives, since destroying an SDL renderer frees its textures
// too. The renderer itself is not owned here.
SdlTextures::~SdlTextures() {
    for (auto& [key, copy] : copies_) {
        SDL_DestroyTexture(copy.texture);
    }
    for (auto& [key, copy] : flatCopies_) {
        SDL_DestroyTexture(copy.texture);
    }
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
    SDL_Texture* texture = CreateArtTexture(renderer_, image.width(), image.height());
    if (texture) {
        UploadPixels(texture, nullptr, image);
    }
    return texture;
}

// Level n is the image halved n times. A 512 x 512 image gives 512, 256, 128 and 64, stopped by
// kMaxLevels; 48 x 40 gives itself and 24 x 20, since 12 is below kSmallestLevel. A refused upload
// ends the chain early, so the result is empty only when the full size fails.
std::vector<SDL_Texture*> SdlTextures::UploadChain(const PixelImage& image) {
    std::vector<SDL_Texture*> levels;
    const PixelImage* level = &image;
    PixelImage half;
    while (true) {
        SDL_Texture* texture = Upload(*level);
        if (!texture) {
            break;
        }
        levels.push_back(texture);
        // Only exact halves keep every sprite's texture coordinates valid on the smaller copy.
        const bool halves = level->width() % 2 == 0 && level->height() % 2 == 0;
        if (static_cast<int>(levels.size()) == kMaxLevels || !halves ||
            level->width() / 2 < kSmallestLevel || level->height() / 2 < kSmallestLevel) {
            break;
        }
        half = level->HalfSize();
        level = &half;
    }
    return levels;
}

PixelImage SdlTextures::ReadBack(SDL_Texture* texture, int width, int height) {
    PixelImage image{width, height};
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, kArtTextureFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        return image;
    }
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    // Unblended and with full modulation, the texels arrive as they were uploaded; MakeCopy may
    // have left its tint on this texture.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Reads from the current target, so it has to come before the previous target is put back. The
    // row pitch is four bytes a pixel.
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), width * 4);
    SDL_SetRenderTarget(renderer_, previousTarget);
    SDL_DestroyTexture(target);
    return image;
}

bool SdlTextures::Add(const std::string& name, const PixelImage& image, float pixelsPerUnit) {
    // The latest pixels win over a painting still under way.
    if (auto painting = paintings_.find(name); painting != paintings_.end()) {
        paintings_.erase(painting);
    }
    // Uploaded before the old entry is touched, so a refused image leaves the earlier texture of
    // that name in place.
    std::vector<SDL_Texture*> levels =
        image.empty() ? std::vector<SDL_Texture*>{} : UploadChain(image);
    if (levels.empty()) {
        Log::Error("SdlTextures::Add : cannot upload " + name + ": " + SDL_GetError());
        return false;
    }
    Entry& entry = textures_[name];
    // Copies are found by their source's pointer, so they go before the source does: SDL may give
    // a later texture the same address, which would then match an old copy.
    ForgetCopiesOf(entry.levels);
    ForgetCopiesOf(entry.greyLevels);
    Destroy(entry.levels);
    Destroy(entry.greyLevels);
    // The pixels are not kept beside the textures: a greyed chain reads them back when first
    // asked for.
    entry = Entry{image.width(), image.height(), std::move(levels), {}, OneColourOf(image)};
    ++version_;
    registry_.AddTexture(name, image.width(), image.height(), pixelsPerUnit);
    return true;
}

void SdlTextures::AddPainting(const std::string& name, std::shared_future<PixelImage> painting,
                              float pixelsPerUnit) {
    paintings_.insert_or_assign(name, Painting{std::move(painting), pixelsPerUnit});
}

// Does nothing for a name without a painting. Otherwise it waits for the pixels and passes them to
// Add, which also raises the version, so a mere lookup can change it.
void SdlTextures::TakePainting(std::string_view name) {
    auto painting = paintings_.find(name);
    if (painting == paintings_.end()) {
        return;
    }
    // The future and the name are taken out of the map before the erase destroys them. The local
    // future also keeps the image alive while Add reads it.
    const Painting taken = std::move(painting->second);
    const std::string key = painting->first;
    paintings_.erase(painting);
    Add(key, taken.image.get(), taken.pixelsPerUnit);
}

Vector2 SdlTextures::SizeOf(std::string_view name) const {
    // A painting comes first because it will replace any texture of that name. Its size is read
    // from the image, which waits for it to finish but uploads nothing.
    if (auto painting = paintings_.find(name); painting != paintings_.end()) {
        const PixelImage& image = painting->second.image.get();
        return {static_cast<float>(image.width()), static_cast<float>(image.height())};
    }
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        return {};
    }
    return {static_cast<float>(found->second.width), static_cast<float>(found->second.height)};
}

std::optional<Rgba8> SdlTextures::PlainColorOf(std::string_view name) {
    TakePainting(name);
    auto found = textures_.find(name);
    return found != textures_.end() ? found->second.plain : std::nullopt;
}

SDL_Texture* SdlTextures::Pick(std::string_view name, float texelsPerPixel, bool greyed) {
    TakePainting(name);
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        // The insert succeeds only the first time, so a name missing in every frame is logged
        // once.
        if (reportedMissing_.emplace(name).second) {
            Log::Warning("SdlTextures : no pixels for the texture " + std::string{name});
        }
        return nullptr;
    }
    Entry& entry = found->second;
    // Add never stores an entry without levels, so the front one exists. If the grey upload fails,
    // the chain stays empty: the coloured one is drawn and the next greyed pick tries again.
    if (greyed && entry.greyLevels.empty()) {
        entry.greyLevels =
            UploadChain(ReadBack(entry.levels.front(), entry.width, entry.height).Greyed());
    }
    const std::vector<SDL_Texture*>& levels =
        greyed && !entry.greyLevels.empty() ? entry.greyLevels : entry.levels;
    // Rounds down, so the chosen level still has at least one texel to a pixel: 3 texels a pixel
    // gives level 1, sampled at 1.5. Beyond the chain's end the smallest level serves, as when 20
    // asks for level 4.
    const int wanted =
        texelsPerPixel > 1 ? static_cast<int>(std::floor(std::log2(texelsPerPixel))) : 0;
    return levels[static_cast<size_t>(std::min(wanted, static_cast<int>(levels.size()) - 1))];
}

SDL_Texture* SdlTextures::ExactCopy(SDL_Texture* texture, const SDL_Rect& source, int width,
                                    int height, SDL_Color tint, SDL_RendererFlip flip,
                                    uint64_t frame) {
    // Sweeps before the lookup: a new entry has a last frame of 0 and could be erased while the
    // reference to it is in use.
    DropStaleCopies(frame);
    const CopyKey key{texture, source.x, source.y,         source.w, source.h,
                      width,   height,   PackedTint(tint), flip};
    Copy& copy = copies_[key];
    if (Settles(copy, frame, kSettleFrames)) {
        copy.texture = MakeCopy(key);
    }
    return copy.texture;
}

size_t SdlTextures::copiesHeld() const {
    // Entries without a texture are only counting requests and hold no pixels.
    const auto made = [](const auto& entry) { return entry.second.texture != nullptr; };
    return static_cast<size_t>(std::ranges::count_if(copies_, made) +
                               std::ranges::count_if(flatCopies_, made));
}

bool SdlTextures::Settles(Copy& copy, uint64_t frame, uint64_t frames) {
    // Several requests in one frame count once; the test for zero lets a first request in frame 0
    // count. The frames need not follow one another: with a limit of 6, requests in frames 10, 11,
    // 15, 16, 20 and 21 settle in frame 21. If making the copy fails, the texture stays null and
    // the next request tries again.
    if (copy.frames == 0 || copy.lastFrame != frame) {
        ++copy.frames;
        copy.lastFrame = frame;
    }
    return !copy.texture && copy.frames >= frames;
}

SDL_Texture* SdlTextures::FlatCopy(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                                   const std::vector<int>& triangles, int width, int height,
                                   uint64_t frame) {
    DropStaleCopies(frame);
    FlatKey key{texture, width, height, {}, triangles};
    // Five words a vertex, so one triangle of three vertices takes 15. Comparing bits gives the
    // map a strict order even for a NaN, and any change in a coordinate makes a new key.
    key.vertices.reserve(vertices.size() * 5);
    for (const SDL_Vertex& vertex : vertices) {
        key.vertices.insert(
            key.vertices.end(),
            {std::bit_cast<uint32_t>(vertex.position.x), std::bit_cast<uint32_t>(vertex.position.y),
             std::bit_cast<uint32_t>(vertex.tex_coord.x),
             std::bit_cast<uint32_t>(vertex.tex_coord.y), PackedTint(vertex.color)});
    }
    Copy& copy = flatCopies_[key];
    if (Settles(copy, frame, kStillFrames)) {
        copy.texture = MakeFlatCopy(key, vertices);
    }
    return copy.texture;
}

SDL_Texture* SdlTextures::MakeFlatCopy(const FlatKey& key,
                                       const std::vector<SDL_Vertex>& vertices) {
    SDL_Texture* copy = SDL_CreateTexture(renderer_, kArtTextureFormat, SDL_TEXTUREACCESS_TARGET,
                                          key.width, key.height);
    if (!copy) {
        return nullptr;
    }
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    // Clears to transparent, so pixels that no triangle covers stay clear in the copy.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The texels themselves, tinted, alpha included, not blended over anything.
    SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
    // The tint comes from each vertex's colour, so no texture modulation is set here, unlike in
    // MakeCopy.
    SDL_RenderGeometry(renderer_, key.texture, vertices.data(), static_cast<int>(vertices.size()),
                       key.triangles.data(), static_cast<int>(key.triangles.size()));
    SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, previousTarget);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

SDL_Texture* SdlTextures::MakeCopy(const CopyKey& key) {
    SDL_Texture* copy = SDL_CreateTexture(renderer_, kArtTextureFormat, SDL_TEXTUREACCESS_TARGET,
                                          key.targetWidth, key.targetHeight);
    if (!copy) {
        return nullptr;
    }
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The texels themselves, tinted, alpha included, not blended over anything.
    SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(key.texture, static_cast<Uint8>(key.tint >> 24),
                           static_cast<Uint8>(key.tint >> 16), static_cast<Uint8>(key.tint >> 8));
    SDL_SetTextureAlphaMod(key.texture, static_cast<Uint8>(key.tint));
    const SDL_Rect source{key.x, key.y, key.width, key.height};
    // With no destination rectangle the source fills the whole target, which does the scaling. The
    // angle is 0, so only the flip applies.
    SDL_RenderCopyEx(renderer_, key.texture, &source, nullptr, 0, nullptr,
                     static_cast<SDL_RendererFlip>(key.flip));
    SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, previousTarget);
    // The copy holds its own alpha and is blended when drawn, as its source is.
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

void SdlTextures::DropStaleCopies(uint64_t frame) {
    // A sweep now and then: copies live a while past their last use either way.
    if (frame < sweptFrame_ + kSweepFrames) {
        return;
    }
    sweptFrame_ = frame;
    const auto stale = [frame](const auto& entry) {
        // A copy last used in frame 100 is kept through frame 220 and goes at the first sweep
        // after it. Adding, rather than subtracting from the frame, keeps the unsigned numbers
        // from wrapping in the first frames. Entries still counting go too, and start again from
        // zero.
        if (entry.second.lastFrame + kKeepFrames >= frame) {
            return false;
        }
        SDL_DestroyTexture(entry.second.texture);
        return true;
    };
    std::erase_if(copies_, stale);
    std::erase_if(flatCopies_, stale);
}

// Drops copies and unfinished counts made from these textures, in both caches. The textures
// themselves are left for the caller to destroy afterwards.
void SdlTextures::ForgetCopiesOf(const std::vector<SDL_Texture*>& textures) {
    const auto ofThem = [&](const auto& entry) {
        if (std::find(textures.begin(), textures.end(), entry.first.texture) == textures.end()) {
            return false;
        }
        SDL_DestroyTexture(entry.second.texture);
        return true;
    };
    std::erase_if(copies_, ofThem);
    std::erase_if(flatCopies_, ofThem);
}

}  // namespace pawpair::engine
